/*
 * Tests the settings layer: SettingsCodec's text-to-value conversions, LoadSettings and
 * SaveSettings on an AppContext, the SettingsStore file itself, and the alarm-list helpers
 * readAlarmValues, writeAlarmValues and mergeAlarmLists. Each test gets a fresh ContextFixture
 * from init(), destroyed in cleanup(), and load() restarts it so settings are read from the file
 * as a new run would read them. FileSizeLimit lowers RLIMIT_FSIZE so that writes past a size fail
 * with EFBIG. whatIsAt records what stands at a path so a test can show that a save left it
 * untouched.
 */
#include "ContextFixture.h"
#include "core/AlarmSection.h"
#include "core/AppContext.h"
#include "core/SettingsCodec.h"
#include "core/SettingsStore.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// The settings record against the store: text conversions, defaults, the read order's rules,
// and a store that never loses what it held.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void booleanTexts_data();
    void booleanTexts();
    void integerTexts_data();
    void integerTexts();
    void leadingNumbers_data();
    void leadingNumbers();

    void emptyStoreGivesDefaults();
    void unconvertibleTextKeepsPreviousValue();
    void saveThenLoadRoundTrips();
    void autoRunWrittenAndReadInOtherCase();
    void positionsBeyond16BitsKeepTheirPlace();
    void garbledFileIsReadAsFarAsItMakesSense();

    void storeEscapesAnyText();
    void keysComeBackAsWritten_data();
    void keysComeBackAsWritten();
    void megabyteValuesRoundTrip();
    void failingWriteLeavesPreviousFileWhole();
    void unwritableFolderFailsQuietly();
    void unreadableFileIsNotOverwritten();
    void sectionIsReplacedWhole();
    void interruptedSaveLeftoversGoAtLoad();

    void hostileStoreIsLeftAlone_data();
    void hostileStoreIsLeftAlone();
    void otherEncodingsAreReadAndWrittenAsUtf8_data();
    void otherEncodingsAreReadAndWrittenAsUtf8();
    void changesMadeOnDiskMeanwhileAreKept();
    void alarmListMerge_data();
    void alarmListMerge();
    void failedSaveIsToldOnceAndTriedAgain();

private:
    AppContext &load();
    QString writeFile(const QByteArray &text);

    std::unique_ptr<ContextFixture> m_ctx;
};

namespace {

// Makes writes beyond `bytes` fail part-way, as a full disk would, while it lives.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored first because a write past RLIMIT_FSIZE otherwise raises it, and its
    // default action ends the process; with the signal ignored, the write fails with EFBIG. Only
    // the soft limit is lowered, so the destructor can raise it back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

// What stands at `path` itself (links not followed): kind, size, inode and change time.
QByteArray whatIsAt(const QString &path)
{
    struct stat st = {};
    // lstat describes a link itself instead of its target. If the entry is replaced, rewritten or
    // turned into another kind of file, one of the mode, size, inode or modification time changes.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "nothing";
    return QByteArray::number(st.st_mode) + ' ' + QByteArray::number(qint64(st.st_size)) + ' ' +
           QByteArray::number(qulonglong(st.st_ino)) + ' ' +
           QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, so it compares equal to an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestSettings::init()
{
    // The default SoundFile is expected under this program folder, as /opt/tolvane/sounds/msg.wav.
    m_ctx = std::make_unique<ContextFixture>(QStringLiteral("/opt/tolvane"));
}

void TestSettings::cleanup()
{
    m_ctx.reset();
}

QString TestSettings::writeFile(const QByteArray &text)
{
    const QString path = m_ctx->settingsFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

// A new run's store and settings, read from the file.
AppContext &TestSettings::load()
{
    m_ctx->restart();
    return m_ctx->load();
}

void TestSettings::booleanTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // 1 true, 0 false, -1 fails

    QTest::newRow("True") << "True" << 1;
    QTest::newRow("lower case false") << "false" << 0;
    QTest::newRow("mixed case tRuE") << "tRuE" << 1;
    // Any nonzero number reads as true, so -1 and 0.25 are true while 0 and 0.0 are false; true
    // and false are matched in any letter case.
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("-1") << "-1" << 1;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("0.0") << "0.0" << 0;
    QTest::newRow("fraction is nonzero") << "0.25" << 1;
    QTest::newRow("yes fails") << "yes" << -1;
    // Empty text and words other than true or false give no value, which is what leaves a field at
    // its previous value on load.
    QTest::newRow("empty fails") << "" << -1;
}

void TestSettings::booleanTexts()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const auto value = SettingsCodec::toBool(text);
    // -1 in the data means no value at all; otherwise the optional must hold exactly the expected
    // bool.
    if (expected < 0)
        QVERIFY(!value.has_value());
    else
        QCOMPARE(value, std::optional<bool>(expected == 1));
}

void TestSettings::integerTexts_data()
{
    QTest::addColumn<QString>("text");
    // Chooses toInt16 or toInt32, so the same table covers both widths.
    QTest::addColumn<bool>("sixteenBit");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<bool>("ok");

    QTest::newRow("plain") << "200" << true << qint64(200) << true;
    QTest::newRow("half rounds to even, down") << "2.5" << true << qint64(2) << true;
    QTest::newRow("half rounds to even, up") << "3.5" << true << qint64(4) << true;
    QTest::newRow("negative half") << "-2.5" << true << qint64(-2) << true;
    QTest::newRow("decimals from a position") << "1234.4" << true << qint64(1234) << true;
    QTest::newRow("16-bit top") << "32767" << true << qint64(32767) << true;
    QTest::newRow("16-bit overflow") << "32768" << true << qint64(0) << false;
    // 32767.5 rounds half to even to 32768, which is then outside 16 bits, so the range check
    // comes after the rounding.
    QTest::newRow("16-bit overflow after rounding") << "32767.5" << true << qint64(0) << false;
    QTest::newRow("16-bit bottom") << "-32768" << true << qint64(-32768) << true;
    QTest::newRow("HowTM 300 is kept") << "300" << true << qint64(300) << true;
    // 16777215 is 0xFFFFFF, the default of Hline, Mline, Sline and Ks.
    QTest::newRow("32-bit white") << "16777215" << false << qint64(16777215) << true;
    QTest::newRow("32-bit overflow") << "2147483648" << false << qint64(0) << false;
    QTest::newRow("spaces around") << " 42 " << true << qint64(42) << true;
    QTest::newRow("empty") << "" << true << qint64(0) << false;
    QTest::newRow("words") << "abc" << true << qint64(0) << false;
    // Unlike leadingNumber, the whole text, blanks at the ends aside, must be a number, so 12px
    // fails.
    QTest::newRow("trailing junk") << "12px" << true << qint64(0) << false;
    QTest::newRow("exponent") << "2.5e2" << true << qint64(250) << true;
    // -.5 is -0.5, and halves round to even, which gives 0.
    QTest::newRow("leading point") << "-.5" << true << qint64(0) << true;
    QTest::newRow("trailing point") << "5." << true << qint64(5) << true;
    QTest::newRow("a point alone") << "." << true << qint64(0) << false;
    QTest::newRow("a sign alone") << "-" << true << qint64(0) << false;
    QTest::newRow("exponent without digits") << "1e" << true << qint64(0) << false;
    // Full-width digits fail here, though leadingNumber folds them.
    QTest::newRow("full-width digits") << "１２" << true << qint64(0) << false;
    // 1 << 20 digits: the plain run is far outside 32 bits, and with a letter after it the text is
    // no number at all; both rows must fail.
    const QString megabyte(1 << 20, QLatin1Char('7'));
    QTest::newRow("a megabyte of digits") << megabyte << false << qint64(0) << false;
    QTest::newRow("a megabyte of digits, then a letter")
        << megabyte + QLatin1Char('x') << true << qint64(0) << false;
}

void TestSettings::integerTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, sixteenBit);
    QFETCH(qint64, expected);
    QFETCH(bool, ok);
    std::optional<qint64> value;
    if (sixteenBit) {
        if (const auto v = SettingsCodec::toInt16(text))
            value = *v;
    } else if (const auto v = SettingsCodec::toInt32(text)) {
        value = *v;
    }
    QCOMPARE(value.has_value(), ok);
    if (ok)
        QCOMPARE(*value, expected);
}

void TestSettings::leadingNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("expected");

    // leadingNumber reads the number at the start and ignores what follows, so 12a gives 12.
    QTest::newRow("letters end the number") << "12a" << true << 12.0;
    QTest::newRow("blanks, sign, fraction, exponent") << " \t+7.5e1x" << true << 75.0;
    QTest::newRow("leading point") << "-.5" << true << -0.5;
    QTest::newRow("trailing point") << "5.!" << true << 5.0;
    // An exponent letter or sign with no digits after it is dropped from the number without
    // failing it.
    QTest::newRow("exponent letter without digits is left") << "1e" << true << 1.0;
    QTest::newRow("exponent sign without digits is left") << "2E+x" << true << 2.0;
    QTest::newRow("full-width digits fold") << "２５５" << true << 255.0;
    QTest::newRow("full-width sign folds") << "－３" << true << -3.0;
    QTest::newRow("other scripts' digits end the number") << "12\u0663" << true << 12.0;
    QTest::newRow("other scripts' digits alone") << "\u0663" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << " " << false << 0.0;
    QTest::newRow("a sign alone") << "-" << false << 0.0;
    QTest::newRow("a point alone") << "." << false << 0.0;
    QTest::newRow("an exponent alone") << "e5" << false << 0.0;
    // 1e999 overflows a double to infinity, and a value that is not finite counts as no number.
    QTest::newRow("not finite") << "1e999" << false << 0.0;
}

void TestSettings::leadingNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(double, expected);
    const std::optional<double> value = SettingsCodec::leadingNumber(text);
    QCOMPARE(value.has_value(), found);
    if (found)
        QCOMPARE(*value, expected);
}

void TestSettings::emptyStoreGivesDefaults()
{
    AppSettings expected;
    // These are the values an empty store must give; any field left out here keeps the value
    // AppSettings starts with.
    expected.canmove = expected.ontop = expected.PlaySound = expected.EnableHealthHelp = true;
    expected.AutoRun = false;
    expected.Hline = expected.Mline = expected.Sline = expected.Ks = 16777215;
    expected.HowTM = 255;
    expected.SoundFile = QStringLiteral("/opt/tolvane/sounds/msg.wav");
    QVERIFY(load().settings == expected);
    QCOMPARE(m_ctx->app().alarms.AlarmTable, QString());
    QVERIFY(!QFile::exists(m_ctx->settingsFile())); // loading writes nothing
}

void TestSettings::unconvertibleTextKeepsPreviousValue()
{
    // "yes" is not a boolean: the field keeps its initial false, the default is not used.
    writeFile("[Settings]\ncanmove=yes\nontop=0\nHowTM=abc\nHline=255\nfrmtop=99999999999\n");
    AppContext &app = load();
    QVERIFY(!app.settings.canmove);
    QVERIFY(!app.settings.ontop);
    // HowTM=abc fails, so HowTM keeps its initial 0 rather than the 255 default;
    // frmtop=99999999999 is past 32 bits and keeps 0 as well.
    QCOMPARE(app.settings.HowTM, qint16(0));
    QCOMPARE(app.settings.Hline, 255);
    QCOMPARE(app.settings.frmtop, 0);

    // At a reload the fields keep what the earlier load gave them.
    app.settings.HowTM = 120;
    app.settings.canmove = true;
    // Reloading the same context over the same file leaves 120 and true in place, because a field
    // is set only when its text converts.
    LoadSettings(app);
    QCOMPARE(app.settings.HowTM, qint16(120));
    QVERIFY(app.settings.canmove);
}

void TestSettings::saveThenLoadRoundTrips()
{
    AppContext &app = load();
    AppSettings &s = app.settings;
    s.canmove = false;
    s.ontop = false;
    s.frmleft = 1500;
    s.frmtop = 3000;
    s.Hline = 255;
    s.Mline = 65280;
    s.Sline = 16711680;
    s.Ks = 0;
    s.HowTM = 200;
    // A space, non-ASCII text and an '=' inside values check that they are written so they read
    // back whole.
    s.BkPic = QStringLiteral("/pics/with space/蓝色.bmp");
    s.SoundFile = QStringLiteral("/sounds/a=b.wav");
    s.PlaySound = false;
    s.EnableHealthHelp = false;
    s.AutoRun = true;
    const AppSettings saved = s;
    QVERIFY(SaveSettings(app));
    QVERIFY(load().settings == saved);

    QFile f(m_ctx->settingsFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The Settings section must start with canmove, ontop and frmtop in that order, with booleans
    // written as False.
    QVERIFY(text.contains(QLatin1String("[Settings]\ncanmove=False\nontop=False\nfrmtop=3000\n")));
    QVERIFY(text.contains(QLatin1String("HowTM=200\n")));
}

void TestSettings::autoRunWrittenAndReadInOtherCase()
{
    AppContext &app = load();
    app.settings.AutoRun = true;
    QVERIFY(SaveSettings(app));
    QFile f(m_ctx->settingsFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("AutoRun=True"));
    QVERIFY(load().settings.AutoRun);

    // A key stored in another letter case is the same key.
    writeFile("[SETTINGS]\nAUTORUN=true\nhowtm=17\n");
    QVERIFY(load().settings.AutoRun);
    QCOMPARE(m_ctx->app().settings.HowTM, qint16(17));
}

void TestSettings::positionsBeyond16BitsKeepTheirPlace()
{
    AppContext &app = load();
    // 40000 and 33000 are past 32767, so they must go through the save and the load without being
    // cut to 16 bits.
    app.clockPosition = [] { return QPoint(40000, 33000); }; // a clock on a second screen
    QVERIFY(SaveSettings(app));
    const AppSettings &r = load().settings;
    QCOMPARE(r.frmleft, 40000);
    QCOMPARE(r.frmtop, 33000);
}

void TestSettings::garbledFileIsReadAsFarAsItMakesSense()
{
    // Lines before any section, a key-less '=novalue', an unclosed '[Settings', control bytes and
    // a bare 'ontop' must all be skipped while the valid lines around them are still read.
    writeFile("garbage before any section\n=novalue\n[Settings\n[Settings]\n"
              "HowTM=150\n\x01\x02 binary\xff\xfe line\nontop\nontop=False\n"
              "[Alarms]\n1=07:30!起床\n2=   \n3=08:00!never read\n");
    AppContext &app = load();
    QCOMPARE(app.settings.HowTM, qint16(150));
    QVERIFY(!app.settings.ontop);
    // canmove is absent from the file, so it takes its default true.
    QVERIFY(app.settings.canmove);
    // AlarmTable joins alarms with CR LF; the blank row 2 ends the list, so row 3 is not read.
    QCOMPARE(app.alarms.AlarmTable, QStringLiteral("07:30!起床\r\n"));
}

void TestSettings::storeEscapesAnyText()
{
    // Blanks at both ends, a literal backslash-n, CR LF, a tab, a control byte and INI-like
    // characters must all survive a write and a fresh read.
    const QString nasty = QStringLiteral(" lead\\n\r\nline\ttab\x01 = [x] ;c #d trail ");
    SettingsStore store(m_ctx->settingsFile());
    QVERIFY(store.write(QStringLiteral("Alarms"), QStringLiteral("1"), nasty));
    SettingsStore again(m_ctx->settingsFile());
    // Section names match in any letter case, so a value written under Alarms reads back under
    // alarms; a missing key gives the default passed in.
    QCOMPARE(again.read(QStringLiteral("alarms"), QStringLiteral("1")), nasty);
    QCOMPARE(again.read(QStringLiteral("Alarms"), QStringLiteral("2"), QStringLiteral("dflt")),
             QStringLiteral("dflt"));
}

void TestSettings::keysComeBackAsWritten_data()
{
    QTest::addColumn<QString>("key");
    // The no-break space must be kept as part of the key, like the plain blanks.
    QTest::newRow("blanks at the ends") << QStringLiteral("  k \u00a0");
    QTest::newRow("looks like a section") << QStringLiteral("[k]");
    QTest::newRow("looks like comments") << QStringLiteral(";k#");
    QTest::newRow("hash first") << QStringLiteral("#k");
    QTest::newRow("equals signs") << QStringLiteral("a=b=");
    QTest::newRow("escapes and controls") << QStringLiteral("\\x41\t\x01");
}

// A key read from a hand-edited file is written back by the next save; it must read back the
// same, or that save would lose the value.
void TestSettings::keysComeBackAsWritten()
{
    QFETCH(QString, key);
    SettingsStore store(m_ctx->settingsFile());
    // A line that ends in "]" as well as starting with "[" would read as a section.
    QVERIFY(store.write(QStringLiteral("S"), key, QStringLiteral("v]")));
    SettingsStore again(m_ctx->settingsFile());
    QCOMPARE(again.read(QStringLiteral("S"), key), QStringLiteral("v]"));
    // The fresh store's text must equal the writer's, so saving again after reading the key
    // changes nothing.
    QCOMPARE(again.serialize(), store.serialize());
}

void TestSettings::megabyteValuesRoundTrip()
{
    // One megabyte of mixed text, line breaks and escapes included.
    QString big;
    const QString piece = QStringLiteral("闹钟 \\ = [x]\r\n;#\t");
    // Each piece is followed by the current length, so the text never repeats exactly and a value
    // cut or spliced at the wrong place cannot compare equal.
    while (big.size() < (1 << 20))
        big += piece + QString::number(big.size());
    writeFile("[Alarms]\n1=07:00!a\n2=08:00!b\n");
    AppContext &app = load();
    app.settings.BkPic = big;
    app.settings.HowTM = 99;
    QVERIFY(SaveSettings(app));
    // The first alarm carries the megabyte too, so a long value is checked in both the Settings
    // and the Alarms sections.
    QVERIFY(writeAlarmValues(m_ctx->store(),
                             {QStringLiteral("07:00!") + big, QStringLiteral("08:00!b")}));

    const AppContext &again = load();
    QCOMPARE(again.settings.BkPic, big);
    QCOMPARE(again.settings.HowTM, qint16(99));
    QCOMPARE(readAlarmValues(m_ctx->store()),
             (QStringList{QStringLiteral("07:00!") + big, QStringLiteral("08:00!b")}));
}

void TestSettings::failingWriteLeavesPreviousFileWhole()
{
    AppContext &app = load();
    app.settings.HowTM = 77;
    QVERIFY(SaveSettings(app));
    QFile f(m_ctx->settingsFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    bool saved = true;
    {
        // A 64-byte file limit cannot hold a 4096-character BkPic, so the save's write fails
        // part-way.
        FileSizeLimit full(64);
        app.settings.BkPic = QString(4096, QLatin1Char('x'));
        saved = SaveSettings(app);
    }

    // The old file must be unchanged byte for byte, and the folder must hold no other file, so no
    // partial temporary file is left.
    QVERIFY(!saved);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    const QStringList leftovers =
        QDir(QFileInfo(f.fileName()).absolutePath()).entryList(QDir::Files);
    QCOMPARE(leftovers, QStringList{QFileInfo(f.fileName()).fileName()});
}

void TestSettings::unwritableFolderFailsQuietly()
{
    // A config "folder" that is a plain file can never be written, even by root.
    QFile blocker(m_ctx->path() + QLatin1String("/blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through a regular file, so its folder cannot be made; loading still gives
    // defaults, and saving returns false with lastError set.
    SettingsStore store(blocker.fileName() + QLatin1String("/Tolvane/Tolvane.ini"));
    AppContext app(store, QStringLiteral("/opt/tolvane"));
    LoadSettings(app);
    QCOMPARE(app.settings.HowTM, qint16(255));
    QVERIFY(!SaveSettings(app));
    QVERIFY(!store.lastError().isEmpty());
}

void TestSettings::unreadableFileIsNotOverwritten()
{
    // A folder where the file should be cannot be read as a store; it must not be replaced.
    QDir().mkpath(m_ctx->settingsFile());
    SettingsStore store(m_ctx->settingsFile());
    QVERIFY(!store.write(QStringLiteral("Settings"), QStringLiteral("HowTM"), QStringLiteral("1")));
    // The write fails and the directory is still there: an entry that cannot be read as a store is
    // not replaced.
    QVERIFY(QFileInfo(m_ctx->settingsFile()).isDir());
}

void TestSettings::sectionIsReplacedWhole()
{
    SettingsStore store(m_ctx->settingsFile());
    QVERIFY(writeAlarmValues(
        store, {QStringLiteral("07:00!a"), QStringLiteral("08:00!b"), QStringLiteral("09:00!c")}));
    QVERIFY(store.write(QStringLiteral("Settings"), QStringLiteral("HowTM"), QStringLiteral("9")));
    // writeAlarmValues replaces the whole [Alarms] section, so one row after three leaves no key
    // 2. The Settings value written in between is untouched, and an empty list empties the
    // section.
    QVERIFY(writeAlarmValues(store, {QStringLiteral("10:00!only")}));
    SettingsStore again(m_ctx->settingsFile());
    QCOMPARE(readAlarmValues(again), QStringList{QStringLiteral("10:00!only")});
    QVERIFY(!again.contains(QStringLiteral("Alarms"), QStringLiteral("2")));
    QCOMPARE(again.read(QStringLiteral("Settings"), QStringLiteral("HowTM")), QStringLiteral("9"));
    QVERIFY(writeAlarmValues(again, {}));
    QVERIFY(readAlarmValues(SettingsStore(m_ctx->settingsFile())).isEmpty());
}

void TestSettings::interruptedSaveLeftoversGoAtLoad()
{
    const QString path = writeFile("[Settings]\nHowTM=12\n");
    const QDir folder = QFileInfo(path).absoluteDir();
    const QString name = QFileInfo(path).fileName();
    // What a killed save leaves, beside files of the same stem that are not its own.
    const QStringList leftovers{name + QLatin1String(".aZ09xQ")};
    // The row names show which entries are leftovers. The file name, a dot and six letters or
    // digits is one. A .bak, seven characters, a '-' or another file's stem is not.
    const QStringList kept{name, name + QLatin1String(".bak"), name + QLatin1String(".aZ09xQ7"),
                           name + QLatin1String(".a-09xQ"), QLatin1String("other.ini.aZ09xQ")};
    for (const QString &file : leftovers + kept) {
        if (file == name)
            continue;
        QFile f(folder.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The real file is still read, and afterwards the folder holds exactly the kept names; hidden
    // files are listed too.
    QCOMPARE(load().settings.HowTM, qint16(12));
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void TestSettings::hostileStoreIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO with no writer") << "fifo";
    QTest::newRow("a link to /dev/zero") << "device link";
    QTest::newRow("a symlink loop") << "symlink loop";
    QTest::newRow("larger than any store") << "huge";
}

// Nothing blocks or fills the memory, the store reads as empty (every setting its default) and
// no save replaces what is there. A hang fails through the test's timeout.
void TestSettings::hostileStoreIsLeftAlone()
{
    QFETCH(QString, kind);
    const QString path = m_ctx->settingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device link") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == "symlink loop") {
        QVERIFY(QFile::link(path, path));
    } else {
        // A store that starts well, so a reader that took its first part would find a setting;
        // the rest is a hole, so the test writes next to nothing.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Settings]\nHowTM=12\n");
        QVERIFY(f.resize(SettingsStore::kSizeLimit + 1));
    }
    // The snapshot is taken before the store opens the path, so the final compare covers opening,
    // loading and both failed writes.
    const QByteArray before = whatIsAt(path);

    SettingsStore store(path);
    QList<SettingsStore::WriteFailure> told;
    // Failure reports are collected, and one report marked storeUnreadable is expected for the two
    // failed writes.
    store.setFailureHandler([&](const SettingsStore::WriteFailure &f) { told.append(f); });
    AppContext app(store, QStringLiteral("/opt/tolvane"));
    LoadSettings(app);
    // Every kind reads as an empty store: HowTM at its 255 default, health help on and no alarms.
    QCOMPARE(app.settings.HowTM, qint16(255));
    QVERIFY(app.settings.EnableHealthHelp);
    QVERIFY(readAlarmValues(store).isEmpty());

    app.settings.HowTM = 99;
    QVERIFY(!SaveSettings(app));
    QVERIFY(!writeAlarmValues(store, {QStringLiteral("07:00!a")}));
    QCOMPARE(told.size(), 1);
    QVERIFY(told.first().storeUnreadable);
    QCOMPARE(whatIsAt(path), before);
}

void TestSettings::otherEncodingsAreReadAndWrittenAsUtf8_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("alarms");
    // Bytes a save must write back as they are; empty when the whole file is to become UTF-8.
    QTest::addColumn<QByteArray>("kept");

    const QString text =
        QStringLiteral("[Settings]\r\nHowTM=12\r\n[Alarms]\r\n1=07:30!起床\r\n2=22:00!睡觉 ok\r\n");
    const QStringList both{QStringLiteral("07:30!起床"), QStringLiteral("22:00!睡觉 ok")};
    const auto utf16 = [&](QStringEncoder::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    QStringEncoder gb18030("GB18030");
    const QByteArray gbWake = gb18030.encode(QStringLiteral("起床"));
    // The GB18030 rows rest on this: the codec must exist and 起床 must take four bytes in it.
    QVERIFY(gb18030.isValid() && gbWake.size() == 4);

    QTest::newRow("UTF-8") << text.toUtf8() << both << QByteArray();
    QTest::newRow("UTF-8 with a byte order mark")
        << "\xEF\xBB\xBF" + text.toUtf8() << both << QByteArray();
    QTest::newRow("UTF-16 LE with a byte order mark")
        << utf16(QStringEncoder::Utf16LE) << both << QByteArray();
    QTest::newRow("UTF-16 BE with a byte order mark")
        << utf16(QStringEncoder::Utf16BE) << both << QByteArray();
    // A UTF-8 file with one GB18030 value still reads 起床, and after a save the whole file is valid
    // UTF-8.
    QTest::newRow("a GB18030 value in a UTF-8 file")
        << "[Settings]\nHowTM=12\n[Alarms]\n1=07:30!" + gbWake + "\n2=22:00!睡觉 ok\n"
        << both << QByteArray();
    // Read with a replacement character, written back as it was while the program keeps it;
    // the background picture's value is changed by the program and so written as UTF-8.
    const QByteArray wakeBytes = "07:30!\xff" + gbWake;
    // The \xff makes the alarm value readable in neither encoding, so it is read with U+FFFD. Its
    // line ends in CR CR LF, yet after the save the same key and value bytes must be followed by a
    // plain LF.
    QTest::newRow("a value in bytes that read as no text")
        << "[Settings]\r\nHowTM=12\r\nBkPic=\xff.bmp\r\n[Alarms]\r\n1=" + wakeBytes +
               "\r\r\n2=22:00!睡觉 ok\r\n"
        << QStringList{QStringLiteral("07:30!\uFFFD起床"), QStringLiteral("22:00!睡觉 ok")}
        << "\n1=" + wakeBytes + "\n";
}

void TestSettings::otherEncodingsAreReadAndWrittenAsUtf8()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, alarms);
    QFETCH(QByteArray, kept);
    const QString path = writeFile(file);
    AppContext &app = load();
    QCOMPARE(app.settings.HowTM, qint16(12));
    QCOMPARE(readAlarmValues(m_ctx->store()), alarms);

    // The alarm list's save writes back every row as the program read it, and one more.
    const QStringList more = alarms + QStringList{QStringLiteral("09:00!新的")};
    QVERIFY(writeAlarmValues(m_ctx->store(), more));
    app.settings.BkPic = QStringLiteral("图.bmp");
    QVERIFY(SaveSettings(app));

    const QByteArray written = fileBytes(path);
    // Whatever the file started with, the saved file has no UTF-8 byte order mark.
    QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
    // With kept empty, the file must decode as UTF-8 without error and hold row 1 ending in LF;
    // otherwise the original bytes must still be there.
    if (kept.isEmpty()) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(written);
        QVERIFY(!utf8.hasError());
        QVERIFY(decoded.contains(QStringLiteral("1=07:30!起床\n")));
    } else {
        QVERIFY2(written.contains(kept), written.constData());
    }
    AppContext &again = load();
    QCOMPARE(again.settings.HowTM, qint16(12));
    QCOMPARE(again.settings.BkPic, QStringLiteral("图.bmp"));
    QCOMPARE(readAlarmValues(m_ctx->store()), more);
}

// A person edits the file while the program runs; the program's saves keep those edits.
void TestSettings::changesMadeOnDiskMeanwhileAreKept()
{
    const QString path = writeFile("[Settings]\nHowTM=200\nBkPic=a.bmp\n[Alarms]\n1=07:00!a\n");
    AppContext &app = load();
    const QStringList rows = readAlarmValues(m_ctx->store()); // the alarm list, opened now

    // This is the hand edit: HowTM changed, a key Note the program does not know, and a second
    // alarm.
    writeFile("[Settings]\nHowTM=50\nBkPic=a.bmp\nNote=mine\n[Alarms]\n1=07:00!a\n2=08:00!hand\n");
    app.settings.BkPic = QStringLiteral("b.bmp");
    QVERIFY(SaveSettings(app)); // the exit save writes every setting
    {
        SettingsStore disk(path);
        // HowTM reads 50 although the program still holds 200 from its load, and Note survives;
        // BkPic, which the program changed, takes the program's value.
        QCOMPARE(disk.read(QStringLiteral("Settings"), QStringLiteral("HowTM")),
                 QStringLiteral("50"));
        QCOMPARE(disk.read(QStringLiteral("Settings"), QStringLiteral("BkPic")),
                 QStringLiteral("b.bmp"));
        QCOMPARE(disk.read(QStringLiteral("Settings"), QStringLiteral("Note")),
                 QStringLiteral("mine"));
        QCOMPARE(readAlarmValues(disk),
                 (QStringList{QStringLiteral("07:00!a"), QStringLiteral("08:00!hand")}));
    }

    // The list's save: its rows with one added and one deleted, while the file has one more.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("3=09:00!hand again\n");
    file.close();
    // rows is the list as the program read it. Against it, the program deleted 07:00!a and added
    // 10:00!added, and both changes are applied to the file's current three rows.
    QVERIFY(writeAlarmValues(m_ctx->store(), QStringList{QStringLiteral("10:00!added")}, rows));
    const QStringList expected{QStringLiteral("08:00!hand"), QStringLiteral("09:00!hand again"),
                               QStringLiteral("10:00!added")};
    QCOMPARE(readAlarmValues(SettingsStore(path)), expected);
    // The store in memory must hold the merged list too, not only a fresh read of the file.
    QCOMPARE(readAlarmValues(m_ctx->store()), expected);
}

void TestSettings::alarmListMerge_data()
{
    QTest::addColumn<QStringList>("base"); // as the program last read or wrote it
    QTest::addColumn<QStringList>("mine"); // as the program holds it now
    QTest::addColumn<QStringList>("disk"); // as it is on disk now
    QTest::addColumn<QStringList>("expected");
    const QString a = QStringLiteral("07:00!a"), b = QStringLiteral("08:00!b"),
                  c = QStringLiteral("09:00!c"), d = QStringLiteral("10:00!d");

    // Rows on disk keep their order, and the program's additions follow: a and c, then b.
    QTest::newRow("added on both sides")
        << QStringList{a} << QStringList{a, b} << QStringList{a, c} << QStringList{a, c, b};
    QTest::newRow("removed by the program, added by hand")
        << QStringList{a, b} << QStringList{b} << QStringList{a, b, c} << QStringList{b, c};
    // A changed row is a removal plus an addition: b leaves the disk list, and d is appended after
    // c, a.
    QTest::newRow("changed by the program")
        << QStringList{a, b} << QStringList{a, d} << QStringList{c, a, b} << QStringList{c, a, d};
    QTest::newRow("removed by hand, kept by the program")
        << QStringList{a, b} << QStringList{a, b, d} << QStringList{b} << QStringList{b, d};
    // b is already on disk, so the program's added b is not added a second time.
    QTest::newRow("the same alarm added on both sides is kept once")
        << QStringList{a} << QStringList{a, b} << QStringList{b, a} << QStringList{b, a};
    QTest::newRow("every row deleted by the program")
        << QStringList{a, b} << QStringList{} << QStringList{a, b, c} << QStringList{c};
    // When the disk equals base, the program's list is taken as it stands, so d keeps its place
    // between a and c.
    QTest::newRow("nothing changed on disk: the program's list as it is")
        << QStringList{a, b, c} << QStringList{a, d, c} << QStringList{a, b, c}
        << QStringList{a, d, c};
    // Duplicates are counted: base has a twice and mine once, so one of the disk's two a rows is
    // removed.
    QTest::newRow("twins: one of two removed")
        << QStringList{a, a} << QStringList{a} << QStringList{a, a, c} << QStringList{a, c};
}

void TestSettings::alarmListMerge()
{
    QFETCH(QStringList, base);
    QFETCH(QStringList, mine);
    QFETCH(QStringList, disk);
    QFETCH(QStringList, expected);
    QCOMPARE(mergeAlarmLists(base, mine, disk), expected);
}

void TestSettings::failedSaveIsToldOnceAndTriedAgain()
{
    AppContext &app = load();
    QList<SettingsStore::WriteFailure> told;
    m_ctx->store().setFailureHandler([&](const SettingsStore::WriteFailure &f) { told.append(f); });
    QVERIFY(SaveSettings(app));
    const QString path = m_ctx->settingsFile();
    const QByteArray before = fileBytes(path);
    {
        FileSizeLimit full(64);
        app.settings.HowTM = 33;
        // Both the settings save and the alarm write fail under the 64-byte limit.
        QVERIFY(!SaveSettings(app));
        QVERIFY(!writeAlarmValues(m_ctx->store(), {QStringLiteral("07:00!a")}));
    }
    // There is one report for both failures, carrying EFBIG from the size limit and
    // storeUnreadable false because the file itself could be read.
    QCOMPARE(told.size(), 1);
    QVERIFY(!told.first().storeUnreadable);
    QCOMPARE(told.first().systemError, EFBIG);
    QCOMPARE(fileBytes(path), before);
    // The program keeps what it has, and the next save writes it, failed changes included,
    // beside an alarm added to the file by hand in the meantime.
    QCOMPARE(readAlarmValues(m_ctx->store()), QStringList{QStringLiteral("07:00!a")});
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("[Alarms]\n1=06:00!hand\n");
    file.close();
    app.settings.BkPic = QStringLiteral("x.bmp");
    // This save must write both the HowTM 33 and the 07:00!a that failed earlier, with the
    // hand-added 06:00!hand first.
    QVERIFY(SaveSettings(app));
    {
        SettingsStore disk(path);
        QCOMPARE(disk.read(QStringLiteral("Settings"), QStringLiteral("HowTM")),
                 QStringLiteral("33"));
        QCOMPARE(readAlarmValues(disk),
                 (QStringList{QStringLiteral("06:00!hand"), QStringLiteral("07:00!a")}));
    }
    // After a save that worked, the next failure is told again.
    {
        // A new failure after the successful save brings the report count to two.
        FileSizeLimit full(64);
        QVERIFY(!writeAlarmValues(m_ctx->store(), {QStringLiteral("08:00!b")}));
    }
    QCOMPARE(told.size(), 2);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
