/*
 * Runs ConfigDialog against a loaded Application over a ContextFixture whose folder holds graph
 * and sounds. Each test starts with a shown dialog held in a QPointer, which turns null once OK or
 * Cancel has deleted it. The helpers box and check find line edits and check boxes by object name,
 * and stored reads one Settings key straight from the settings file. OK (isButton1_Click) checks
 * the transparency and snooze-minutes boxes. Only when both pass does it store the settings in
 * memory and in the file and rebuild the clock; a refusal shows one message and leaves the dialog
 * open with its edits.
 */
#include "ContextFixture.h"
#include "MessageRecorder.h"
#include "WavFixture.h"
#include "app/Application.h"
#include "clock/ClockWindow.h"
#include "core/AppContext.h"
#include "core/AppSettings.h"
#include "core/SettingsStore.h"
#include "shell/ConfigDialog.h"
#include "widgets/XpCheckBox.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

// The clock settings dialog against a running program: what it shows, what OK stores and
// rebuilds, the transparency rule, the browse buttons and the sound test.
class TestConfigDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheSettings();
    void transparency_data();
    void transparency();
    void snoozeMinutes_data();
    void snoozeMinutes();
    void snoozeBoxFitsInBesideTheOthers();
    void okStoresEverythingAndRebuildsTheClock();
    void cancelStoresNothingAndStopsTheTestSound();
    void browsePicture_data();
    void browsePicture();
    void browseSoundStartsInTheSoundsFolder();
    void textBoxesSelectAllOnFocus();

private:
    QLineEdit *box(const char *name) const;
    XpCheckBox *check(const char *name) const;
    QString stored(const char *key) const;

    std::unique_ptr<ContextFixture> m_ctx;
    std::unique_ptr<Application> m_program;
    QPointer<ConfigDialog> m_dialog;
};

void TestConfigDialog::init()
{
    m_ctx = std::make_unique<ContextFixture>();
    // The folders the two browse buttons open first, as browsePicture and
    // browseSoundStartsInTheSoundsFolder check.
    QDir(m_ctx->path()).mkpath(QStringLiteral("graph"));
    QDir(m_ctx->path()).mkpath(QStringLiteral("sounds"));
    m_program = std::make_unique<Application>(m_ctx->app());
    m_program->load();
    m_dialog = new ConfigDialog(m_ctx->app(), m_program->clock());
    m_dialog->show();
}

void TestConfigDialog::cleanup()
{
    // Deleting a null QPointer does nothing, so this also covers tests whose OK or Cancel already
    // removed the dialog.
    delete m_dialog;
    m_program.reset();
    m_ctx.reset();
}

QLineEdit *TestConfigDialog::box(const char *name) const
{
    return m_dialog->findChild<QLineEdit *>(QLatin1String(name));
}

XpCheckBox *TestConfigDialog::check(const char *name) const
{
    return m_dialog->findChild<XpCheckBox *>(QLatin1String(name));
}

QString TestConfigDialog::stored(const char *key) const
{
    // "(absent)" is returned when the key is not in the file, which tells a missing key from an
    // empty one.
    return SettingsStore(m_ctx->settingsFile())
        .read(QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("(absent)"));
}

void TestConfigDialog::showsTheSettings()
{
    // Changed in memory before a new dialog is built, since the dialog reads the settings when it
    // is constructed.
    m_ctx->app().settings.canmove = false;
    m_ctx->app().settings.HowTM = 200;
    m_ctx->app().settings.BkPic = QStringLiteral("/a b/蓝.bmp");
    delete m_dialog;
    m_dialog = new ConfigDialog(m_ctx->app(), m_program->clock());

    QCOMPARE(m_dialog->size(), QSize(299, 267));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("时钟设置"));
    QCOMPARE(check("ifcanmove")->Value(), 0);
    // Settings not set here show their first-run values: on top, sound and health help are all
    // checked.
    QCOMPARE(check("ifontop")->Value(), 1);
    QCOMPARE(check("ifPlay")->Value(), 1);
    QCOMPARE(check("ifenhhlp")->Value(), 1);
    QCOMPARE(check("ifenhhlp")->Caption(), QStringLiteral("开启健康提醒"));
    QCOMPARE(box("Text2")->text(), QStringLiteral("200"));
    QCOMPARE(box("Text1")->text(), QStringLiteral("/a b/蓝.bmp"));
    // With no sound chosen, the box shows msg.wav in the sounds folder under the context's path.
    QCOMPARE(box("Text3")->text(), m_ctx->path() + QLatin1String("/sounds/msg.wav"));
    // At most three characters, so setText cuts longer text; the last transparency row relies on
    // this.
    QCOMPARE(box("Text2")->maxLength(), 3);
    QCOMPARE(box("Text4")->text(), QStringLiteral("10")); // the snooze's minutes unless set
    QCOMPARE(box("Text4")->maxLength(), 3);
    // The preview is the clock's own picture.
    const QImage preview =
        m_dialog->findChild<QLabel *>(QStringLiteral("Picture1"))->pixmap().toImage();
    // Both converted to one format, so only the pixels are compared.
    QCOMPARE(preview.convertToFormat(QImage::Format_RGB32),
             m_program->clock().picture().convertToFormat(QImage::Format_RGB32));
}

void TestConfigDialog::transparency_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("howTM"); // -1: refused with the message
    QTest::newRow("256 is refused") << "256" << -1;
    QTest::newRow("255") << "255" << 255;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("-5 is refused") << "-5" << -1;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("2.5 halves to 2") << "2.5" << 2;
    QTest::newRow("3.5 halves to 4") << "3.5" << 4;
    // A text that begins with no number would read as 0, a clock that vanishes.
    QTest::newRow("empty is refused") << "" << -1;
    QTest::newRow("letters are refused") << "abc" << -1;
    QTest::newRow("a lone sign is refused") << "-" << -1;
    QTest::newRow("a lone point is refused") << "." << -1;
    QTest::newRow("a blank is refused") << " " << -1;
    // Only the leading number is read: "12a" gives 12.
    QTest::newRow("leading number of 12a") << "12a" << 12;
    QTest::newRow("-0") << "-0" << 0;
    QTest::newRow(".4 rounds to 0") << ".4" << 0;
    QTest::newRow("blank before the number") << " 7" << 7;
    // The exponent is read, so 1e3 is 1000 and over 255.
    QTest::newRow("1e3 is a thousand") << "1e3" << -1;
    // Full-width digits and signs are read as their ASCII forms.
    QTest::newRow("full-width 255") << "２５５" << 255;
    QTest::newRow("full-width sign and zero") << "－０" << 0;
    // Cut to "999" by the three-character limit, and 999 is over 255.
    QTest::newRow("long text keeps three characters") << "99999999999" << -1;
}

void TestConfigDialog::transparency()
{
    QFETCH(QString, typed);
    QFETCH(int, howTM);
    MessageRecorder messages;
    // A copy taken before OK, so operator== can show that a refusal changed no setting.
    const AppSettings before = m_ctx->app().settings;
    box("Text2")->setText(typed);
    m_dialog->isButton1_Click();
    if (howTM < 0) {
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].text, QStringLiteral("透明度为0-255。"));
        QCOMPARE(messages.messages[0].title, QStringLiteral("提示"));
        QVERIFY(m_dialog && m_dialog->isVisible()); // stays open with the edits
        QVERIFY(m_ctx->app().settings == before);
        // A refusal writes nothing to the file.
        QCOMPARE(stored("HowTM"), QStringLiteral("(absent)"));
    } else {
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(m_ctx->app().settings.HowTM, qint16(howTM));
        QCOMPARE(stored("HowTM"), QString::number(howTM));
        // QTRY, as the dialog may go away only after control returns to the event loop.
        QTRY_VERIFY(!m_dialog);
    }
}

void TestConfigDialog::snoozeMinutes_data()
{
    QTest::addColumn<int>("before"); // SnoozeMinutes in the file; 0 for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored"); // -1: refused with the message; 0: not in the file
    QTest::newRow("1") << 0 << "1" << 1;
    QTest::newRow("120") << 0 << "120" << 120;
    QTest::newRow("0 is refused") << 0 << "0" << -1;
    QTest::newRow("121 is refused") << 0 << "121" << -1;
    QTest::newRow("-5 is refused") << 0 << "-5" << -1;
    QTest::newRow("empty is refused") << 30 << "" << -1;
    QTest::newRow("letters are refused") << 0 << "abc" << -1;
    QTest::newRow("leading number of 15分") << 0 << "15分" << 15;
    QTest::newRow("2.5 halves to 2") << 0 << "2.5" << 2;
    // Refused although it would round to 1, so the range applies to the number as read.
    QTest::newRow("0.6 is below 1") << 0 << "0.6" << -1;
    QTest::newRow("full-width 45") << 0 << "４５" << 45;
    // A store nobody set it in stays without it.
    QTest::newRow("10 unchanged stays unset") << 0 << "10" << 0;
    // Written explicitly when it differs from the file's value, even back to the default.
    QTest::newRow("back to 10 from 30") << 30 << "10" << 10;
}

// The snooze's box is read and refused as the transparency is: its leading number, 1 to 120, the
// message and an open dialog otherwise.
void TestConfigDialog::snoozeMinutes()
{
    QFETCH(int, before);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    // A value in the file is written first and the dialog rebuilt, so Text4 starts from it.
    if (before) {
        m_ctx->store().write(QStringLiteral("Settings"), QStringLiteral("SnoozeMinutes"),
                             QString::number(before));
        delete m_dialog;
        m_dialog = new ConfigDialog(m_ctx->app(), m_program->clock());
        m_dialog->show();
        QCOMPARE(box("Text4")->text(), QString::number(before));
    }
    // The file's raw bytes, or empty when it cannot be opened, for instance when it does not exist
    // yet.
    const auto fileNow = [this] {
        QFile f(m_ctx->settingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray fileBefore = fileNow();
    MessageRecorder messages;
    const AppSettings settingsBefore = m_ctx->app().settings;
    // A valid transparency, so only the snooze box decides whether OK passes.
    box("Text2")->setText(QStringLiteral("200"));
    box("Text4")->setText(typed);
    m_dialog->isButton1_Click();
    if (stored < 0) {
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].text, QStringLiteral("稍后提醒为1-120分钟。"));
        QCOMPARE(messages.messages[0].title, QStringLiteral("提示"));
        QVERIFY(m_dialog && m_dialog->isVisible());
        QCOMPARE(box("Text4")->text(), typed); // the edits stay
        QVERIFY(m_ctx->app().settings == settingsBefore);
        // Byte for byte, so a refusal writes no key at all.
        QCOMPARE(fileNow(), fileBefore);
    } else {
        QVERIFY(messages.messages.isEmpty());
        // this-> is needed because the local column named stored hides the helper.
        QCOMPARE(this->stored("SnoozeMinutes"),
                 stored ? QString::number(stored) : QStringLiteral("(absent)"));
        QCOMPARE(this->stored("HowTM"), QStringLiteral("200")); // in the same save
        // With no key in the file, storedSnoozeMinutes gives 10.
        QCOMPARE(storedSnoozeMinutes(m_ctx->store()), stored ? stored : 10);
        QTRY_VERIFY(!m_dialog);
    }
}

// The snooze's caption, box and unit sit in room the dialog had free: they cover none of its
// controls, lie inside the frame, and leave the others where they were.
void TestConfigDialog::snoozeBoxFitsInBesideTheOthers()
{
    QWidget *frame = m_dialog->findChild<QWidget *>(QStringLiteral("XPContainer1"));
    QVERIFY(frame);
    const QStringList added = {QStringLiteral("Label7"), QStringLiteral("Text4"),
                               QStringLiteral("Label8")};
    // The controls: the frame's own children and those on the window over it.
    QList<QWidget *> others;
    // Direct children of the frame plus the dialog's other direct children, visible and not among
    // the three new ones.
    for (QWidget *w : m_dialog->findChildren<QWidget *>())
        if ((w->parentWidget() == frame || (w->parentWidget() == m_dialog && w != frame)) &&
            w->isVisible() && !added.contains(w->objectName()))
            others.append(w);
    // At least 15, so the overlap checks below cannot pass on an empty list.
    QVERIFY(others.size() >= 15);
    for (const QString &name : added) {
        auto *w = m_dialog->findChild<QWidget *>(name);
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        // Mapped to dialog coordinates, since the new controls and the others have different
        // parents.
        const QRect r(w->mapTo(m_dialog, QPoint()), w->size());
        QVERIFY2(m_dialog->rect().contains(r), qPrintable(name));
        for (QWidget *other : std::as_const(others)) {
            const QRect o(other->mapTo(m_dialog, QPoint()), other->size());
            QVERIFY2(!r.intersects(o),
                     qPrintable(name + QLatin1String(" covers ") + other->objectName()));
        }
    }
    // Fixed positions: the box itself and the two neighbours that must not have moved.
    QCOMPARE(box("Text4")->geometry(), QRect(171, 158, 36, 18));
    QCOMPARE(box("Text3")->geometry(), QRect(12, 178, 225, 18));
    QCOMPARE(box("Text2")->geometry(), QRect(66, 88, 56, 18));
    // Its caption says what it is for, in the dialog's own type.
    auto *caption = m_dialog->findChild<QLabel *>(QStringLiteral("Label7"));
    QCOMPARE(caption->text(), QStringLiteral("稍后提醒:"));
    // The same font as Label1, the dialog's other captions.
    QCOMPARE(caption->font(), m_dialog->findChild<QLabel *>(QStringLiteral("Label1"))->font());
    QCOMPARE(box("Text4")->accessibleName(), QStringLiteral("稍后提醒分钟数"));
}

void TestConfigDialog::okStoresEverythingAndRebuildsTheClock()
{
    // Every check box off and every box changed, so each key below differs from its first-run
    // value.
    check("ifcanmove")->setValue(0);
    check("ifontop")->setValue(0);
    check("ifPlay")->setValue(0);
    check("ifenhhlp")->setValue(0);
    box("Text2")->setText(QStringLiteral("128"));
    box("Text1")->setText(QStringLiteral("/nowhere/pic.bmp"));
    // Quotes and a non-ASCII character, stored as typed.
    box("Text3")->setText(QStringLiteral("/nowhere/\"q\" 声.wav"));
    m_dialog->isButton1_Click();
    QTRY_VERIFY(!m_dialog);

    // Booleans are stored as the words True and False.
    QCOMPARE(stored("canmove"), QStringLiteral("False"));
    QCOMPARE(stored("ontop"), QStringLiteral("False"));
    QCOMPARE(stored("PlaySound"), QStringLiteral("False"));
    QCOMPARE(stored("EnableHealthHelp"), QStringLiteral("False"));
    QCOMPARE(stored("HowTM"), QStringLiteral("128"));
    QCOMPARE(stored("BkPic"), QStringLiteral("/nowhere/pic.bmp"));
    QCOMPARE(stored("SoundFile"), QStringLiteral("/nowhere/\"q\" 声.wav"));
    // Rebuilt: beneath the other windows, fading in again to the new alpha, and the missing
    // picture shows the file-not-found label.
    ClockWindow &clock = m_program->clock();
    QVERIFY(clock.windowFlags() & Qt::WindowStaysOnBottomHint);
    // QTRY, since the rebuilt clock fades in and reaches 128 only after some time.
    QTRY_COMPARE(clock.alpha(), 128);
    QVERIFY(clock.label()->isVisible());
}

void TestConfigDialog::cancelStoresNothingAndStopsTheTestSound()
{
    const QString wav = m_ctx->path() + QLatin1String("/sounds/test.wav");
    QVERIFY(writeFile(wav, wavBytes(2000)));
    box("Text3")->setText(wav);
    box("Text2")->setText(QStringLiteral("7"));
    // The sound test plays the chosen file; playback is waited on for up to three seconds.
    m_dialog->isButton5_Click();
    QTRY_VERIFY_WITH_TIMEOUT(m_ctx->app().sound.position() > 0, 3000);
    QVERIFY(m_ctx->app().sound.isPlaying());
    // Taken after the test sound, which does not touch the settings.
    const AppSettings before = m_ctx->app().settings;

    m_dialog->isButton2_Click();
    QVERIFY(!m_ctx->app().sound.isPlaying());
    QVERIFY(m_ctx->app().sound.isOpen()); // the channel stays open on the tested file
    QTRY_VERIFY(!m_dialog);
    QVERIFY(m_ctx->app().settings == before);
    // Cancel leaves no settings file at all.
    QVERIFY(!QFile::exists(m_ctx->settingsFile()));
}

void TestConfigDialog::browsePicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isPicture");
    // A real picture under a name with a space and a non-ASCII character.
    QTest::newRow("a picture") << "graph/红 色.png" << true;
    // A .bmp name over text: the path is taken, but the preview keeps its old picture.
    QTest::newRow("not a picture") << "graph/notes.bmp" << false;
}

void TestConfigDialog::browsePicture()
{
    QFETCH(QString, file);
    QFETCH(bool, isPicture);
    const QString path = m_ctx->path() + QLatin1Char('/') + file;
    if (isPicture) {
        QImage red(20, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
    } else {
        QVERIFY(writeFile(path, "not a picture"));
    }
    auto *preview = m_dialog->findChild<QLabel *>(QStringLiteral("Picture1"));
    const QImage before = preview->pixmap().toImage();

    // Cancelled: nothing changes.
    m_dialog->isButton3_Click();
    // The dialog opened by the browse button, kept reachable through fileDialog().
    QFileDialog *dialog = m_dialog->fileDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(QDir(dialog->directory()).canonicalPath(),
             QDir(m_ctx->path() + QLatin1String("/graph")).canonicalPath());
    // Rejecting leaves Text1 as it was: empty on a first run.
    dialog->reject();
    QCOMPARE(box("Text1")->text(), QString());

    m_dialog->isButton3_Click();
    dialog = m_dialog->fileDialog();
    QVERIFY(dialog);
    dialog->selectFile(path);
    // QFileDialog's accept override is protected, so it is reached through QDialog's public one,
    // which still dispatches to the override.
    static_cast<QDialog *>(dialog)->accept();
    QCOMPARE(box("Text1")->text(), path);
    const QImage after = preview->pixmap().toImage();
    if (isPicture)
        QCOMPARE(after.pixelColor(5, 5), QColor(Qt::red));
    else
        QCOMPARE(after, before);
    QCOMPARE(m_ctx->app().settings.BkPic, QString()); // only OK stores it
}

void TestConfigDialog::browseSoundStartsInTheSoundsFolder()
{
    // Any extension; the sound's format is not checked when it is picked.
    const QString path = m_ctx->path() + QLatin1String("/sounds/bell.ogg");
    QVERIFY(writeFile(path, "x"));
    m_dialog->isButton4_Click();
    QFileDialog *dialog = m_dialog->fileDialog();
    QVERIFY(dialog);
    QCOMPARE(QDir(dialog->directory()).canonicalPath(),
             QDir(m_ctx->path() + QLatin1String("/sounds")).canonicalPath());
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog)->accept();
    QCOMPARE(box("Text3")->text(), path);
}

void TestConfigDialog::textBoxesSelectAllOnFocus()
{
    // Focus clicks select only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    for (const char *name : {"Text1", "Text2"}) {
        QLineEdit *edit = box(name);
        edit->setText(QStringLiteral("128"));
        // Cleared first, so any selection afterwards comes from the focus click.
        edit->deselect();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
        // QTRY, as the select-all may happen after the click has been handled.
        QTRY_COMPARE(edit->selectedText(), QStringLiteral("128"));
    }
    // The sound path has no such rule.
    QLineEdit *sound = box("Text3");
    QTest::mouseClick(sound, Qt::LeftButton, {}, QPoint(4, sound->height() / 2));
    QCoreApplication::processEvents(); // where the other boxes select
    QCOMPARE(sound->selectedText(), QString());
}

QTEST_MAIN(TestConfigDialog)
#include "tst_ConfigDialog.moc"
