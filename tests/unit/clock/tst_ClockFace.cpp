/*
 * Tests the analog clock: hand and tick geometry in unit coordinates, the TM transparency rule,
 * loading of the background picture named in the settings, and the pixels of the rendered 96-pixel
 * face. It also tests when the window repaints, how its timer behaves while the screen is hidden,
 * and where a window is placed when the screens change. Each test function gets a fresh
 * ContextFixture, whose settings and folder the clock uses, and a FakeTimeSource that sets the
 * time the clock reads. Timer1_Timer is called by hand to take a tick at a chosen time.
 */
#include "ContextFixture.h"
#include "FakeTimeSource.h"
#include "HostileFiles.h"
#include "clock/ClockWindow.h"
#include "clock/FaceGeometry.h"
#include "clock/Placement.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include <sys/resource.h>

// The face: hand geometry, the window's alpha rule, the background picture and what is drawn.
class TestClockFace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handEnds_data();
    void handEnds();
    void tickMarksRunCounterClockwiseFromThree();

    void tmRule_data();
    void tmRule();

    void picture_data();
    void picture();

    void drawnHandsAtThreeOClock();
    void repaintsOnlyWhenAHandMoves();
    void hiddenScreenStopsThePaintsButNotTheAlarmCheck();
    void coloredHandsAndTicks();
    void staticFaceAtDeviceRatio_data();
    void staticFaceAtDeviceRatio();

    void placeFitsOnScreens_data();
    void placeFitsOnScreens();
    void placeFollowsScreens_data();
    void placeFollowsScreens();

private:
    // Rebuilt for each test function by init, so settings changed by one test do not reach the
    // next.
    std::unique_ptr<ContextFixture> m_ctx;
    // Created after the context and released before it in cleanup, the reverse order.
    std::unique_ptr<FakeTimeSource> m_time;
};

void TestClockFace::init()
{
    m_ctx = std::make_unique<ContextFixture>();
    m_ctx->load();
    m_time = std::make_unique<FakeTimeSource>();
}

void TestClockFace::cleanup()
{
    m_time.reset();
    m_ctx.reset();
}

void TestClockFace::handEnds_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QPointF>("hour");
    QTest::addColumn<QPointF>("minute");
    QTest::addColumn<QPointF>("second");

    // Hand ends are in unit coordinates with y pointing up, at lengths 0.4, 0.7 and 0.8. At 3:00
    // the hour hand points right and the other two point straight up.
    QTest::newRow("3:00:00") << QTime(3, 0) << QPointF(0.4, 0) << QPointF(0, 0.7)
                             << QPointF(0, 0.8);
    // Hours are taken modulo 12, so 15:00 and 3:00 give the same ends.
    QTest::newRow("15:00:00 as 3:00")
        << QTime(15, 0) << QPointF(0.4, 0) << QPointF(0, 0.7) << QPointF(0, 0.8);
    QTest::newRow("12:00:00 all up")
        << QTime(12, 0) << QPointF(0, 0.4) << QPointF(0, 0.7) << QPointF(0, 0.8);
    QTest::newRow("0:00:00 all up")
        << QTime(0, 0) << QPointF(0, 0.4) << QPointF(0, 0.7) << QPointF(0, 0.8);
    // At 9:30 the hour hand is at 9.5 × 30° = 285° clockwise from twelve: x = 0.4 sin 285° =
    // −0.3864 and y = 0.4 cos 285° = 0.1035.
    QTest::newRow("9:30:00 halfway 9 to 10")
        << QTime(9, 30) << QPointF(-0.3864, 0.1035) << QPointF(0, -0.7) << QPointF(0, 0.8);
    // The hour hand follows the minutes but not the seconds: 6.25 × 30° = 187.5° gives (−0.0522,
    // −0.3966). The minute hand takes the seconds: 15.5 × 6° = 93° gives (0.699, −0.0366). The
    // second hand is at 180°.
    QTest::newRow("6:15:30") << QTime(6, 15, 30) << QPointF(-0.0522, -0.3966)
                             << QPointF(0.699, -0.0366) << QPointF(0, -0.8);
}

static bool near(const QPointF &a, const QPointF &b)
{
    // A tolerance of 5e-4 on each axis covers the four decimals the rows are written with.
    return std::abs(a.x() - b.x()) < 5e-4 && std::abs(a.y() - b.y()) < 5e-4;
}

void TestClockFace::handEnds()
{
    QFETCH(QTime, time);
    QFETCH(QPointF, hour);
    QFETCH(QPointF, minute);
    QFETCH(QPointF, second);
    const face::Hands h = face::hands(time);
    QCOMPARE(h.hour.p1(), QPointF(0, 0));
    QVERIFY2(near(h.hour.p2(), hour),
             qPrintable(QStringLiteral("hour %1,%2").arg(h.hour.p2().x()).arg(h.hour.p2().y())));
    QVERIFY(near(h.minute.p2(), minute));
    QVERIFY(near(h.second.p2(), second));
}

void TestClockFace::tickMarksRunCounterClockwiseFromThree()
{
    // Tick n lies at n × 30° counter-clockwise from the positive x axis and runs from radius 0.9
    // out to 1, so 12 points right, 3 up, 6 left and 9 down.
    QVERIFY(near(face::tickMark(12).p1(), QPointF(0.9, 0)));
    QVERIFY(near(face::tickMark(12).p2(), QPointF(1, 0)));
    QVERIFY(near(face::tickMark(3).p2(), QPointF(0, 1)));
    QVERIFY(near(face::tickMark(6).p2(), QPointF(-1, 0)));
    QVERIFY(near(face::tickMark(9).p1(), QPointF(0, -0.9)));
    // toPixels maps unit coordinates onto the 96-pixel face at 48 pixels per unit with y flipped:
    // the centre goes to (48, 48) and the top-left corner (−1, 1) goes to (0, 0).
    QCOMPARE(face::toPixels(QPointF(0, 0)), QPointF(48, 48));
    QCOMPARE(face::toPixels(QPointF(-1, 1)), QPointF(0, 0));
}

void TestClockFace::tmRule_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("alpha"); // after TM(200) then TM(level)

    // Levels 1 to 255 set the alpha directly; 0 and anything outside that range leave the 200 set
    // first.
    QTest::newRow("0 changes nothing") << 0 << 200;
    QTest::newRow("1 is almost transparent") << 1 << 1;
    QTest::newRow("255 is opaque") << 255 << 255;
    QTest::newRow("256 is ignored") << 256 << 200;
    QTest::newRow("negative is ignored") << -5 << 200;
    QTest::newRow("32767 is ignored") << 32767 << 200;
}

void TestClockFace::tmRule()
{
    QFETCH(int, level);
    QFETCH(int, alpha);
    ClockWindow clock(m_ctx->app());
    // Setting 200 first makes an ignored level show as an unchanged 200 rather than as a default
    // value.
    clock.TM(200);
    clock.TM(qint16(level));
    QCOMPARE(clock.alpha(), alpha);
    // The window's opacity follows the same alpha: 200 gives 200/255 ≈ 0.784.
    QCOMPARE(qRound(clock.windowOpacity() * 255), alpha);
}

static void appendBigEndian(QByteArray &out, quint32 word)
{
    // Most significant byte first, the order PNG uses for its lengths and CRCs.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char(word >> shift));
}

// A PNG chunk: length, type, data and the CRC-32 of type and data.
static QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray body = type + data;
    // A reflected CRC-32 computed bit by bit from all ones. 0u - (crc & 1) is all ones when the
    // low bit is set and zero otherwise, so the polynomial is applied only then, and the result is
    // inverted when written.
    quint32 crc = 0xffffffff;
    for (const char byte : body) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    QByteArray chunk;
    appendBigEndian(chunk, quint32(data.size()));
    chunk += body;
    appendBigEndian(chunk, ~crc);
    return chunk;
}

void TestClockFace::picture_data()
{
    QTest::addColumn<QString>("bkPic"); // file name in the home folder, or empty
    QTest::addColumn<bool>("labelVisible");
    QTest::addColumn<QRgb>("cornerPixel"); // at (20, 60), inside the picture, off the hands

    // The colour expected when the default stays is read from the default picture itself, so the
    // rows need no fixed grey value.
    const QRgb grey = facepaint::defaultPicture().pixel(20, 60);
    const QRgb red = qRgb(255, 0, 0);
    QTest::newRow("empty keeps the default") << QString() << false << grey;
    // A missing file, like the symlink loop below, shows the label; every other bad file leaves
    // both the face and the label as they were.
    QTest::newRow("missing file shows the label") << QStringLiteral("missing.bmp") << true << grey;
    QTest::newRow("not a picture changes nothing")
        << QStringLiteral("notapicture.bmp") << false << grey;
    QTest::newRow("a picture replaces it") << QStringLiteral("red.png") << false << red;
    // The decoder cannot take just the corner of a PNG, so it would need 1.6 GB for all of it.
    QTest::newRow("20000 x 20000 changes nothing") << QStringLiteral("huge.png") << false << grey;
    QTest::newRow("a header claiming 20000 x 20000 changes nothing")
        << QStringLiteral("claims.png") << false << grey;
    QTest::newRow("a truncated picture changes nothing")
        << QStringLiteral("truncated.png") << false << grey;
    // None of these may hold the clock (a hang fails by the test's timeout).
    QTest::newRow("a FIFO changes nothing") << QStringLiteral("fifo") << false << grey;
    QTest::newRow("a link to a FIFO changes nothing")
        << QStringLiteral("fifo link") << false << grey;
    QTest::newRow("a link to /dev/zero changes nothing")
        << QStringLiteral("device link") << false << grey;
    QTest::newRow("a folder changes nothing") << QStringLiteral("directory") << false << grey;
    QTest::newRow("a symlink loop is not found") << QStringLiteral("symlink loop") << true << grey;
}

void TestClockFace::picture()
{
    QFETCH(QString, bkPic);
    QFETCH(bool, labelVisible);
    QFETCH(QRgb, cornerPixel);

    QImage red(200, 200, QImage::Format_RGB32); // larger than the window: only its corner shows
    red.fill(Qt::red);
    QVERIFY(red.save(m_ctx->path() + QLatin1String("/red.png")));
    QFile junk(m_ctx->path() + QLatin1String("/notapicture.bmp"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is text, not a bitmap");
    junk.close();
    if (bkPic == QLatin1String("huge.png")) {
        // One bit a pixel: 50 MB in memory, a few kilobytes on disk.
        QImage huge(20000, 20000, QImage::Format_Mono);
        // Colour 1 is red, so if this picture were decoded the sampled pixel would turn red
        // instead of staying grey.
        huge.setColorTable({qRgb(0, 0, 0), red.pixel(0, 0)});
        huge.fill(1);
        QVERIFY(huge.save(m_ctx->path() + QLatin1String("/huge.png")));
    }
    QFile png(m_ctx->path() + QLatin1String("/red.png"));
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray redPng = png.readAll();
    QFile truncated(m_ctx->path() + QLatin1String("/truncated.png"));
    QVERIFY(truncated.open(QIODevice::WriteOnly));
    // Half of the valid red.png, cut off partway through.
    truncated.write(redPng.left(redPng.size() / 2));
    truncated.close();
    // The signature, a header for 20000 x 20000 RGB pixels and the start of their data.
    QFile claims(m_ctx->path() + QLatin1String("/claims.png"));
    QVERIFY(claims.open(QIODevice::WriteOnly));
    claims.write("\x89PNG\r\n\x1a\n");
    claims.write(pngChunk("IHDR", QByteArray::fromHex("00004e2000004e200802000000")));
    // qCompress puts a 4-byte length before its zlib stream, so mid(4, 40) takes the first 40
    // bytes of that stream, far too little data for the size the header claims.
    claims.write(pngChunk("IDAT", qCompress(QByteArray(4096, '\0')).mid(4, 40)));
    claims.close();
    // Only the non-regular kinds are built here; missing.bmp is never created.
    if (nonRegularKinds().contains(bkPic)) {
        makeHostileFile(bkPic, m_ctx->path() + QLatin1Char('/') + bkPic);
        if (QTest::currentTestFailed())
            return;
    }

    ClockWindow clock(m_ctx->app());
    // The setting changes after the window is built, and the picture is then loaded explicitly
    // through loadBackgroundPicture.
    m_ctx->app().settings.BkPic =
        bkPic.isEmpty() ? QString() : m_ctx->path() + QLatin1Char('/') + bkPic;
    // ru_maxrss is the peak resident size, counted in kilobytes on Linux; the samples before and
    // after bound the growth caused by loading.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long peakKb = usage.ru_maxrss;
    clock.loadBackgroundPicture();
    QCOMPARE(clock.label()->isVisibleTo(&clock), labelVisible);
    QCOMPARE(clock.renderFace().pixel(20, 60), cornerPixel);
    getrusage(RUSAGE_SELF, &usage);
    // Growth must stay under 200 MB, well below what decoding a 20000 × 20000 picture would take.
    QVERIFY2(usage.ru_maxrss - peakKb < 200 * 1024,
             qPrintable(QStringLiteral("%1 kB more").arg(usage.ru_maxrss - peakKb)));
}

void TestClockFace::drawnHandsAtThreeOClock()
{
    // At 3:00 the hour hand runs right from the centre for 0.4 × 48 ≈ 19 pixels, and the minute
    // and second hands run straight up for about 34 and 38, so the sampled points lie on them.
    m_time->setTime(QTime(3, 0, 0));
    ClockWindow clock(m_ctx->app());
    clock.Timer1_Timer();
    const QImage img = clock.renderFace();
    const QRgb white = qRgb(255, 255, 255);
    QCOMPARE(img.pixel(48 + 15, 48), white);  // hour hand to the right
    QCOMPARE(img.pixel(48, 48 - 30), white);  // minute and second hands up
    QVERIFY(img.pixel(48 - 15, 48) != white); // nothing towards nine
    QVERIFY(img.pixel(48, 48 + 20) != white); // nothing towards six
    // (0, 50) lies on the left edge of the round outline.
    QCOMPARE(img.pixel(0, 50), white);        // the outline
}

void TestClockFace::repaintsOnlyWhenAHandMoves()
{
    // Counts Paint events and returns false, so each event still reaches the clock.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    // Ticks land 4 ms past the second. The first tick and the paints it causes are processed
    // before the counter is installed, so the count starts from zero.
    m_time->setTime(QTime(12, 0, 0, 4));
    ClockWindow clock(m_ctx->app());
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    clock.Timer1_Timer();
    QCoreApplication::processEvents();
    clock.installEventFilter(&counter);

    m_time->setTime(QTime(12, 0, 0, 504)); // a wake within the same second: nothing moves
    clock.Timer1_Timer();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    m_time->setTime(QTime(12, 0, 1, 4)); // the next second: the second hand steps
    clock.Timer1_Timer();
    // QTRY_VERIFY waits for the paint, because the repaint is queued rather than done inside the
    // tick.
    QTRY_VERIFY(counter.paints > 0);
}

// Hidden (a screen saver, a locked session), the clock wakes once a minute for the alarm check
// and paints nothing; shown again, it shows the present time at once and steps every second.
void TestClockFace::hiddenScreenStopsThePaintsButNotTheAlarmCheck()
{
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    m_time->setTime(QTime(12, 0, 10, 4));
    ClockWindow clock(m_ctx->app());
    QTimer *timer1 = clock.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer1);
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    clock.Timer1_Timer();
    // While the window is shown, the timer fires every second.
    QCOMPARE(timer1->interval(), 1000);
    QCoreApplication::processEvents();
    clock.installEventFilter(&counter);
    // Records each tick in which the alarms are checked, with the time of that tick.
    QSignalSpy ticks(&clock, &ClockWindow::tickStarted);

    // Hiding at 12:00:10.004 sets the timer to the next minute at the same 4 ms offset: 60 − 10 s
    // = 50000 ms.
    clock.setScreenHidden(true);
    QVERIFY(clock.screenHidden());
    QCOMPARE(timer1->interval(), 50000); // to 12:01:00.004
    QVERIFY(timer1->isActive());
    const face::Hands before = clock.hands();
    m_time->setTime(QTime(12, 1, 0, 4));
    clock.Timer1_Timer();
    QCOMPARE(ticks.size(), 1); // the alarms are checked
    QCOMPARE(ticks.first().first().toDateTime().time(), QTime(12, 1, 0, 4));
    // Once on the minute, the hidden clock waits a full minute between ticks.
    QCOMPARE(timer1->interval(), 60000);
    // The hands keep their 12:00:10 positions and nothing is painted.
    QCOMPARE(clock.hands(), before);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    m_time->setTime(QTime(12, 1, 7, 500));
    clock.setScreenHidden(false);
    // Shown again at 12:01:07.500, the hands jump to 12:01:07 at once. The next tick is set 504 ms
    // ahead, to 12:01:08.004, which restores the 4 ms offset.
    QCOMPARE(clock.hands(), face::hands(QTime(12, 1, 7)));
    QCOMPARE(timer1->interval(), 504);
    QTRY_VERIFY(counter.paints > 0);
}

void TestClockFace::coloredHandsAndTicks()
{
    m_ctx->app().settings.Hline = 0x0000FF; // red, stored as 0x00BBGGRR
    m_ctx->app().settings.Ks = 0xFF0000;    // blue
    m_time->setTime(QTime(3, 0, 0));
    ClockWindow clock(m_ctx->app());
    clock.buildFace();
    clock.Timer1_Timer();
    const QImage img = clock.renderFace();
    // 12 pixels right of centre lies on the hour hand at 3:00; the thresholds leave room for
    // anti-aliased edges.
    const QColor hour = img.pixelColor(48 + 12, 48);
    QVERIFY2(hour.red() > 240 && hour.green() < 16 && hour.blue() < 16, qPrintable(hour.name()));
    const QColor mark = img.pixelColor(48, 3); // the 12 o'clock mark
    QVERIFY2(mark.blue() > 240 && mark.red() < 16 && mark.green() < 16, qPrintable(mark.name()));
}

void TestClockFace::staticFaceAtDeviceRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("side");
    // The side is 96 × ratio device pixels: 144 at 1.5 and 192 at 2.
    QTest::newRow("1.5") << 1.5 << 144;
    QTest::newRow("2") << 2.0 << 192;
}

// On a high-density screen the ticks are drawn at the screen's resolution: the face is not the
// 96 x 96 one enlarged, and at ratio 2 the slanted 1 o'clock mark has edge pixels that differ
// within a 2 x 2 block, which no enlargement of a 96-pixel face has.
void TestClockFace::staticFaceAtDeviceRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, side);
    const QImage picture = facepaint::defaultPicture();
    const QImage face = facepaint::staticFace(picture, Qt::black, Qt::white, ratio);
    QCOMPARE(face.size(), QSize(side, side));
    QCOMPARE(face.devicePixelRatio(), ratio);

    // The reference is the 96-pixel face enlarged by nearest-neighbour scaling and converted to
    // the same format, so any difference comes from drawing at the higher resolution.
    const QImage enlarged = facepaint::staticFace(picture, Qt::black, Qt::white)
                                .scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(face.format());
    // The copy's device pixel ratio is set to 1, matching the enlarged reference, before the two
    // are compared.
    QImage plain = face;
    plain.setDevicePixelRatio(1);
    QVERIFY(plain != enlarged);

    // The outline stays one window pixel wide: white at the edge, picture just inside.
    const int inner = qCeil(ratio);
    QCOMPARE(face.pixel(side / 4, 0), qRgb(255, 255, 255));
    QVERIFY(face.pixel(side / 4, inner) != qRgb(255, 255, 255));

    if (ratio == 2.0) {
        // tickMark(2), at 60° counter-clockwise from three, is the slanted 1 o'clock mark. Its box
        // is scaled to device pixels and padded by 4 so the anti-aliased edges fall inside.
        const QRect mark = QRectF(face::toPixels(face::tickMark(2)).p1() * ratio,
                                  face::toPixels(face::tickMark(2)).p2() * ratio)
                               .normalized()
                               .toAlignedRect()
                               .adjusted(-4, -4, 4, 4);
        int mixedBlocks = 0;
        // Blocks start on even coordinates, the grid on which an exact 2× enlargement fills each 2
        // × 2 block with one colour.
        for (int y = mark.top() & ~1; y < mark.bottom(); y += 2)
            for (int x = mark.left() & ~1; x < mark.right(); x += 2) {
                const QRgb p = face.pixel(x, y);
                if (face.pixel(x + 1, y) != p || face.pixel(x, y + 1) != p ||
                    face.pixel(x + 1, y + 1) != p)
                    ++mixedBlocks;
            }
        QVERIFY2(mixedBlocks > 0, "the tick looks like an enlarged 96-pixel face");
    }
}

void TestClockFace::placeFitsOnScreens_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QPoint>("fitted");
    // Two screens side by side, 1920 × 1080 at the origin and 1280 × 1024 to its right, with a 96
    // × 96 window.
    QTest::newRow("on screen stays") << QPoint(100, 200) << QPoint(100, 200);
    QTest::newRow("on the second screen stays") << QPoint(2500, 100) << QPoint(2500, 100);
    // Right of every screen, the window is pulled in to the right edge of the rightmost one: 1920
    // + 1280 − 96 = 3104.
    QTest::newRow("right of all screens") << QPoint(9000, 100) << QPoint(1920 + 1280 - 96, 100);
    QTest::newRow("above and left") << QPoint(-500, -500) << QPoint(0, 0);
    // Half off the bottom of the first screen, the window is raised to 1080 − 96 = 984.
    QTest::newRow("half off the bottom") << QPoint(10, 1050) << QPoint(10, 1080 - 96);
}

void TestClockFace::placeFitsOnScreens()
{
    QFETCH(QPoint, place);
    QFETCH(QPoint, fitted);
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    QCOMPARE(fitOnScreens(place, QSize(96, 96), screens), fitted);
}

void TestClockFace::placeFollowsScreens_data()
{
    QTest::addColumn<QList<QRect>>("before");
    QTest::addColumn<QList<QRect>>("after");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("place");
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1920, 1080);
    const QList<QRect> two{left, right};
    const QList<QRect> wide{QRect(0, 0, 3840, 1080)};
    const QList<QRect> small{QRect(0, 0, 1280, 800)};
    const QSize clock(96, 96);

    // When the right monitor goes, a clock at x = 2500 moves to the right edge of the left one,
    // 1920 − 96 = 1824, and keeps its y.
    QTest::newRow("its monitor goes: to the edge of the other")
        << two << QList<QRect>{left} << QRect(QPoint(2500, 400), clock) << QPoint(1824, 400);
    QTest::newRow("the other monitor goes: stays")
        << two << QList<QRect>{left} << QRect(QPoint(100, 200), clock) << QPoint(100, 200);
    QTest::newRow("the monitor comes back: no jump back")
        << QList<QRect>{left} << two << QRect(QPoint(1824, 400), clock) << QPoint(1824, 400);
    // At x = 1911 all but 9 of the window's pixels lie on the right monitor; when that monitor
    // goes, the window moves to 1824 as well.
    QTest::newRow("where the window manager left it")
        << two << QList<QRect>{left} << QRect(QPoint(1911, 400), clock) << QPoint(1824, 400);
    // Shrinking from 3840 × 1080 to 1280 × 800 pulls a clock at (3000, 700) to x = 1280 − 96 =
    // 1184; y stays because 700 + 96 still fits in 800.
    QTest::newRow("the screen shrinks")
        << wide << small << QRect(QPoint(3000, 700), clock) << QPoint(1184, 700);
    // A 400 × 300 window is fitted by its own size: 1280 − 400 = 880 and 800 − 300 = 500.
    QTest::newRow("a dialog on a shrinking screen")
        << wide << small << QRect(1000, 600, 400, 300) << QPoint(880, 500);
    // The right monitor moving down by 500 pushes a window at y = 100 down to that monitor's new
    // top, 500.
    QTest::newRow("a monitor moves down") << two << QList<QRect>{left, QRect(1920, 500, 1920, 1080)}
                                          << QRect(QPoint(2500, 100), clock) << QPoint(2500, 500);

    // Partly off screen on purpose: left so while the screens it touches stay.
    QTest::newRow("partly off, screens unchanged")
        << two << two << QRect(QPoint(10, 1050), clock) << QPoint(10, 1050);
    QTest::newRow("partly off its monitor, the other goes")
        << two << QList<QRect>{left} << QRect(QPoint(-40, 300), clock) << QPoint(-40, 300);
    QTest::newRow("over two monitors, a third goes")
        << QList<QRect>{left, right, QRect(3840, 0, 1280, 1024)} << two
        << QRect(QPoint(1900, 300), clock) << QPoint(1900, 300);
    QTest::newRow("over two monitors, one goes")
        << two << QList<QRect>{left} << QRect(QPoint(1900, 300), clock) << QPoint(1824, 300);
    QTest::newRow("partly off the monitor that goes")
        << two << QList<QRect>{left} << QRect(QPoint(3800, 300), clock) << QPoint(1824, 300);
    // Partly off the bottom before the shrink, the window is fitted to the new height: 800 − 96 =
    // 704.
    QTest::newRow("partly off a screen that shrinks")
        << wide << small << QRect(QPoint(100, 1050), clock) << QPoint(100, 704);
    QTest::newRow("off every screen: a hidden host stays")
        << two << QList<QRect>{left} << QRect(QPoint(16383, 16383), clock) << QPoint(16383, 16383);
    QTest::newRow("no screen for a moment: nothing moves")
        << two << QList<QRect>{} << QRect(QPoint(2500, 400), clock) << QPoint(2500, 400);
}

void TestClockFace::placeFollowsScreens()
{
    QFETCH(QList<QRect>, before);
    QFETCH(QList<QRect>, after);
    QFETCH(QRect, window);
    QFETCH(QPoint, place);
    QCOMPARE(placeAfterScreenChange(window, before, after), place);
}

QTEST_MAIN(TestClockFace)
#include "tst_ClockFace.moc"
