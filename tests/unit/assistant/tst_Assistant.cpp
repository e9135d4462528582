/*
 * Tests the Assistant, which queues Show, Hide, MoveTo, Play and Speak requests and returns from
 * each call at once. It runs the requests one after another on timers and emits requestDone as
 * each one finishes. The running request stays at the head of the queue until it is done. Hide
 * empties the queue, a hidden character finishes requests at once without timers, and a paused one
 * stops where it is until resumed. tinyCharacter supplies a 16 by 16 figure whose pictures have
 * known colours, and quick() shortens the pace so everything finishes within the tests' waits.
 */
#include "CharacterFixture.h"
#include "assistant/Assistant.h"
#include "assistant/CharacterFile.h"
#include "assistant/CharacterWindow.h"
#include "assistant/SpeechBalloon.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

// The assistant service: its requests run in order without the caller waiting, Hide drops what
// waits, and a hidden character costs nothing.
class TestAssistant : public QObject
{
    Q_OBJECT

private slots:
    void windowsStayOnTopAndAskNotForTheFocus();
    void requestsRunInOrder();
    void hideClearsWhatIsPending();
    void hiddenRunsNoTimer();
    void pausedRunsNoTimerAndResumesWhereItWas();
    void walkDuration_data();
    void walkDuration();
    void walksFacingTheWayItGoes();
    void balloonShowsPlainTextNextToTheCharacter_data();
    void balloonShowsPlainTextNextToTheCharacter();
    void onlyTheFiguresPixelsTakeTheMouse();
    void missingGestureIsSkipped();
    void decodesPicturesOnlyWhileShown();

private:
    // Turns requests into their text form, such as "Play Suggest", so whole queues compare as
    // string lists.
    static QStringList names(const QList<Assistant::Request> &requests);
    static Assistant::Pace quick();
};

QStringList TestAssistant::names(const QList<Assistant::Request> &requests)
{
    QStringList out;
    for (const Assistant::Request &r : requests)
        out << r.toString();
    return out;
}

// Fast enough for a test, slow enough that each step is seen running. Tests that look at a
// balloon while it shows give it time enough to be seen on a busy machine.
Assistant::Pace TestAssistant::quick()
{
    // Tests that need one step to last longer copy this pace and raise a single field, such as
    // readMinMs to 60000 so a balloon stays up.
    Assistant::Pace pace;
    pace.walkMinMs = 60;
    pace.walkMaxMs = 120;
    pace.readMinMs = 60;
    pace.readPerCharMs = 5;
    pace.idlePauseMs = 40;
    return pace;
}

void TestAssistant::windowsStayOnTopAndAskNotForTheFocus()
{
    Assistant assistant(tinyCharacter(), quick());
    for (QWidget *w : {static_cast<QWidget *>(assistant.window()),
                       static_cast<QWidget *>(assistant.balloon())}) {
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowDoesNotAcceptFocus);
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool); // not in the taskbar
        QVERIFY(w->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
    }
    QCOMPARE(assistant.window()->size(), QSize(16, 16));

    // That the focus stays where the person types is seen on a real desktop (the end-to-end
    // test of the health alert): this platform gives the focus to every window it shows.
}

void TestAssistant::requestsRunInOrder()
{
    Assistant assistant(tinyCharacter(), quick());
    QSignalSpy done(&assistant, &Assistant::requestDone);
    QStringList spoken;
    // requestDone for a Speak is expected only after the balloon has gone, so a line is recorded
    // only when the balloon is hidden as the signal arrives.
    connect(&assistant, &Assistant::requestDone, this, [&](const Assistant::Request &r) {
        // A line is done once its balloon has gone again.
        if (r.kind == Assistant::Kind::Speak && !assistant.balloon()->isVisible())
            spoken << r.text;
    });
    // Offset from the starting position so the walk covers a real distance.
    const QPoint target = assistant.window()->pos() + QPoint(-150, -40);

    assistant.Show();
    assistant.MoveTo(target.x(), target.y(), 5);
    assistant.Play(QStringLiteral("Acknowledge"));
    assistant.Speak(QStringLiteral("one"));
    assistant.Play(QStringLiteral("Suggest"));
    assistant.Speak(QStringLiteral("two"));
    // Nothing is waited for: the calls return with the first request running.
    const QStringList expected{
        "Show",
        QStringLiteral("MoveTo %1,%2 speed 5").arg(target.x()).arg(target.y()),
        "Play Acknowledge",
        "Speak one",
        "Play Suggest",
        "Speak two"};
    // The running Show still heads the queue, so all six requests are listed.
    QCOMPARE(names(assistant.requests()), expected);
    QVERIFY(assistant.isShown());
    QCOMPARE(done.count(), 0);

    // Six requests at the quick pace fit well within 5 s, both walks and balloons included.
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 6, 5000);
    QStringList finished;
    for (const QList<QVariant> &args : done)
        finished << args.at(0).value<Assistant::Request>().toString();
    QCOMPARE(finished, expected);
    QCOMPARE(spoken, (QStringList{"one", "two"}));
    QCOMPARE(assistant.window()->pos(), target);
    QVERIFY(assistant.requests().isEmpty());
    // Waiting, it stays and now and then looks about.
    QVERIFY(assistant.isShown());
    // With the queue empty, the shown character keeps animating by itself.
    QVERIFY(assistant.isAnimating());
}

void TestAssistant::hideClearsWhatIsPending()
{
    Assistant::Pace pace = quick();
    // A 60 s reading time keeps the first line on screen while the later requests are queued
    // behind it.
    pace.readMinMs = 60000;
    Assistant assistant(tinyCharacter(), pace);
    QSignalSpy done(&assistant, &Assistant::requestDone);
    assistant.Show();
    assistant.Speak(QStringLiteral("a long line that is cut short"));
    QTRY_VERIFY(assistant.balloon()->isVisible());
    assistant.Play(QStringLiteral("Acknowledge"));
    assistant.MoveTo(10, 10, 5);
    assistant.Speak(QStringLiteral("never said"));

    // Hide replaces everything queued, the line being spoken included, with itself.
    assistant.Hide();
    QCOMPARE(names(assistant.requests()), QStringList{"Hide"});
    QVERIFY(!assistant.balloon()->isVisible());
    QTRY_VERIFY(!assistant.isShown());
    // Only Show and Hide report done; the cut line and the dropped requests never emit
    // requestDone.
    QCOMPARE(done.count(), 2);
    QCOMPARE(done.at(0).at(0).value<Assistant::Request>().kind, Assistant::Kind::Show);
    QCOMPARE(done.at(1).at(0).value<Assistant::Request>().kind, Assistant::Kind::Hide);
    QVERIFY(!assistant.isAnimating());

    // After a Hide the character answers again.
    assistant.Show();
    QTRY_COMPARE(done.count(), 3);
    QVERIFY(assistant.isShown());
}

void TestAssistant::hiddenRunsNoTimer()
{
    Assistant assistant(tinyCharacter(), quick());
    QVERIFY(!assistant.isShown());
    QVERIFY(!assistant.isAnimating());
    QSignalSpy done(&assistant, &Assistant::requestDone);

    // Hidden, gestures and lines are skipped at once and a move is a jump.
    assistant.Play(QStringLiteral("Suggest"));
    assistant.Speak(QStringLiteral("unheard"));
    assistant.MoveTo(33, 44, 5);
    // Each request finished inside its own call, so the count is already 3 without waiting.
    QCOMPARE(done.count(), 3);
    QCOMPARE(assistant.window()->pos(), QPoint(33, 44));
    QVERIFY(!assistant.balloon()->isVisible());
    QVERIFY(!assistant.isAnimating());
    assistant.Hide();
    // Hide on a hidden character also completes at once.
    QCOMPARE(done.count(), 4);
    QVERIFY(!assistant.isAnimating());

    assistant.Show();
    QTRY_COMPARE(done.count(), 5);
    assistant.Hide();
    QTRY_VERIFY(!assistant.isShown());
    QVERIFY(!assistant.isAnimating());
    // 100 ms after the second Hide nothing has started animating again, so nothing was left
    // running.
    QTest::qWait(100);
    QVERIFY(!assistant.isAnimating());
    QVERIFY(!assistant.isShown());
}

// While nobody can see the screen: no timer, no new picture, no step; afterwards the walk stands
// at its goal at once and the rest goes on. A Hide meanwhile hides at once.
void TestAssistant::pausedRunsNoTimerAndResumesWhereItWas()
{
    Assistant::Pace pace = quick();
    // A fixed 400 ms walk makes the 500 ms wait below longer than the whole walk.
    pace.walkMinMs = pace.walkMaxMs = 400;
    Assistant assistant(tinyCharacter(), pace);
    const QPoint target = assistant.window()->pos() + QPoint(-150, -40);
    assistant.Show();
    assistant.MoveTo(target.x(), target.y(), 5);
    assistant.Speak(QStringLiteral("afterwards"));
    // Waits until MoveTo heads the queue, that is, until the walk is under way.
    QTRY_COMPARE(assistant.requests().value(0).kind, Assistant::Kind::MoveTo);

    assistant.setPaused(true);
    QVERIFY(assistant.isPaused());
    QVERIFY(!assistant.isAnimating());
    const QPoint at = assistant.window()->pos();
    const int picture = assistant.window()->picture();
    QTest::qWait(500); // the walk would be over
    QCOMPARE(assistant.window()->pos(), at);
    QCOMPARE(assistant.window()->picture(), picture);
    // MoveTo and Speak are both still queued, so nothing advanced while paused.
    QCOMPARE(assistant.requests().size(), 2);

    assistant.setPaused(false);
    QVERIFY(assistant.isAnimating());
    // On resuming, the character stands at the goal almost at once instead of walking the rest, so
    // 200 ms is enough.
    QTRY_COMPARE_WITH_TIMEOUT(assistant.window()->pos(), target, 200);
    QTRY_VERIFY(assistant.balloon()->isVisible());

    assistant.setPaused(true);
    // Hide while paused takes effect at once, and resuming afterwards does not show the character
    // again.
    assistant.Hide();
    QVERIFY(!assistant.isShown());
    QVERIFY(!assistant.balloon()->isVisible());
    QVERIFY(!assistant.isAnimating());
    QVERIFY(assistant.requests().isEmpty());
    assistant.setPaused(false);
    QVERIFY(!assistant.isShown());
}

void TestAssistant::walkDuration_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ms");
    // From (0, 0) with the default pace: speed × 60 pixels a second, within 0.4 … 1.8 s.
    QTest::newRow("speed 5, 300 px: 1 s") << QPoint(300, 0) << 5 << 1000;
    QTest::newRow("speed 5, 3-4-5 triangle") << QPoint(240, 180) << 5 << 1000;
    // Speed 10 is 600 px/s, so 300 px take 500 ms.
    QTest::newRow("speed 10 twice as fast") << QPoint(300, 0) << 10 << 500;
    // 20 px at 300 px/s would be about 67 ms, raised to the 400 ms floor. 1200 px would be 4000
    // ms, cut to the 1800 ms ceiling.
    QTest::newRow("a short step still shows") << QPoint(20, 0) << 5 << 400;
    QTest::newRow("across the screen, not too long") << QPoint(1200, 0) << 5 << 1800;
    // Speed 0 or a zero distance gives 0 ms, a jump with no walk.
    QTest::newRow("speed 0 jumps") << QPoint(300, 0) << 0 << 0;
    QTest::newRow("already there") << QPoint(0, 0) << 5 << 0;
}

void TestAssistant::walkDuration()
{
    QFETCH(QPoint, to);
    QFETCH(int, speed);
    QFETCH(int, ms);
    QCOMPARE(Assistant::walkDurationMs(QPoint(0, 0), to, speed, Assistant::Pace{}), ms);
}

void TestAssistant::walksFacingTheWayItGoes()
{
    Assistant::Pace pace = quick();
    pace.walkMinMs = pace.walkMaxMs = 400;
    Assistant assistant(tinyCharacter(), pace);
    // Speed 0 while hidden places the window at (500, 300) at once, before Show.
    assistant.MoveTo(500, 300, 0);
    assistant.Show();
    // The spy starts after the hidden MoveTo finished, so the first count is Show's.
    QSignalSpy done(&assistant, &Assistant::requestDone);
    QTRY_COMPARE(done.count(), 1);

    assistant.MoveTo(300, 300, 5);
    // It sets off from where it stands (no jump), facing left, and gets there.
    QCOMPARE(assistant.window()->pos(), QPoint(500, 300));
    // Walking left shows the mirrored picture, and the window starts from where it stood.
    QVERIFY(assistant.window()->isMirrored());
    QTRY_VERIFY(assistant.window()->x() < 500);
    QTRY_COMPARE(done.count(), 2);
    QCOMPARE(assistant.window()->pos(), QPoint(300, 300));
    // Standing still at the goal, it is no longer mirrored.
    QVERIFY(!assistant.window()->isMirrored());

    assistant.MoveTo(450, 300, 5);
    QVERIFY(!assistant.window()->isMirrored());
    QTRY_VERIFY(assistant.window()->x() > 300);
}

void TestAssistant::balloonShowsPlainTextNextToTheCharacter_data()
{
    QTest::addColumn<bool>("nearTop");
    QTest::newRow("room above") << false;
    QTest::newRow("at the top of the screen") << true;
}

void TestAssistant::balloonShowsPlainTextNextToTheCharacter()
{
    QFETCH(bool, nearTop);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Assistant::Pace pace = quick();
    // The long reading time keeps the balloon visible while its placement is checked.
    pace.readMinMs = 60000;
    Assistant assistant(tinyCharacter(), pace);
    // Near the top there is no room above, so the balloon must go below the character with its
    // tail pointing up.
    const QPoint at(screen.center().x(), nearTop ? screen.top() + 5 : screen.center().y());
    assistant.MoveTo(at.x(), at.y(), 0);
    assistant.Show();
    // The markup and the entity must reach the label unchanged as plain text, for the screen and
    // the accessibility name alike.
    const QString line = QStringLiteral("<b>快去</b> &amp; 休息吧!");
    assistant.Speak(line);
    SpeechBalloon *balloon = assistant.balloon();
    QTRY_VERIFY(balloon->isVisible());

    auto *label = balloon->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(balloon->text(), line);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(label);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), line);

    const QRect character = assistant.window()->frameGeometry();
    const QRect bubble = balloon->frameGeometry();
    QCOMPARE(balloon->tailUp(), nearTop);
    if (nearTop)
        QVERIFY(bubble.top() > character.bottom());
    else
        QVERIFY(bubble.bottom() < character.top());
    // The balloon is centred over the character to within one pixel.
    QVERIFY(qAbs(bubble.center().x() - character.center().x()) <= 1);
    QVERIFY(screen.contains(bubble));
    // The text is wrapped within the balloon, not cut.
    QVERIFY(bubble.width() <= SpeechBalloon::MaxTextWidth + 2 * SpeechBalloon::Padding + 1);
    // The label is at least as tall as its wrapped text needs at its width, so no line is cut off.
    QVERIFY(label->geometry().height() >= label->heightForWidth(label->width()));
}

void TestAssistant::onlyTheFiguresPixelsTakeTheMouse()
{
    Assistant assistant(tinyCharacter(), quick());
    CharacterWindow *window = assistant.window();
    // The disc of picture 0 fills the middle; the corners are transparent.
    window->setPicture(0);
    window->show();
    // Only the figure's opaque pixels take the mouse: the centre is inside the mask, the
    // transparent corners are not.
    QVERIFY(window->mask().contains(QPoint(8, 8)));
    QVERIFY(!window->mask().contains(QPoint(0, 0)));
    QVERIFY(!window->mask().contains(QPoint(15, 15)));
    // Each picture has its own colour from tinyPictureColor, so the centre pixel tells which
    // picture is drawn.
    QCOMPARE(window->currentImage().pixelColor(8, 8), tinyPictureColor(0));
    window->setPicture(2);
    QCOMPARE(window->currentImage().pixelColor(8, 8), tinyPictureColor(2));
    QVERIFY(window->mask().contains(QPoint(8, 8)));
}

void TestAssistant::missingGestureIsSkipped()
{
    Assistant::Pace pace = quick();
    pace.readMinMs = 60000;
    Assistant assistant(tinyCharacter(), pace);
    QSignalSpy done(&assistant, &Assistant::requestDone);
    assistant.Show();
    // Juggle is not among the character's gestures. It is reported done at once and the next
    // request runs.
    assistant.Play(QStringLiteral("Juggle"));
    assistant.Speak(QStringLiteral("still here"));
    QTRY_VERIFY(assistant.balloon()->isVisible());
    // Show and the skipped Play are done, while the Speak is still showing under its 60 s reading
    // time.
    QCOMPARE(done.count(), 2);
    QCOMPARE(done.at(1).at(0).value<Assistant::Request>().text, QStringLiteral("Juggle"));
}

void TestAssistant::decodesPicturesOnlyWhileShown()
{
    // Writing and parsing the character again gives sheets that start undecoded, so decoding can
    // be watched from the start.
    std::optional<Character> read = CharacterFile::parse(CharacterFile::write(tinyCharacter()));
    QVERIFY(read);
    Assistant assistant(std::move(*read), quick());
    const auto decoded = [&](int scale) {
        return assistant.character().sheets.at(scale).isDecoded();
    };
    QVERIFY(!decoded(100) && !decoded(200));

    // Shown at a pixel ratio of 1: the sheet of scale 100 only.
    assistant.Show();
    QTRY_VERIFY(assistant.isShown());
    QVERIFY(decoded(100));
    QVERIFY(!decoded(200));
    QCOMPARE(assistant.window()->currentImage().pixelColor(8, 8),
             tinyPictureColor(assistant.window()->picture()));

    assistant.Hide();
    QTRY_VERIFY(!assistant.isShown());
    // Hiding frees the decoded sheets again.
    QVERIFY(!decoded(100) && !decoded(200));
    assistant.Show();
    QTRY_VERIFY(assistant.isShown());
    // Showing again decodes afresh, and the mask is rebuilt from the new picture.
    QVERIFY(assistant.window()->mask().contains(QPoint(8, 8)));
}

QTEST_MAIN(TestAssistant)
#include "tst_Assistant.moc"
