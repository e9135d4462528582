/*
 * Runs the colour dialog against a loaded Application whose clock draws a fixed time given by
 * FakeTimeSource. init builds the context, the time source and the program, and cleanup tears them
 * down in reverse; each test builds its own ColorDialog on the app context and the clock. Colours
 * travel as 0xBBGGRR integers: pickers 0 to 3 show Hline, Mline, Sline and Ks. Only OK copies a
 * picked colour into the settings, the settings file and the clock's face.
 */
#include "ContextFixture.h"
#include "FakeTimeSource.h"
#include "app/Application.h"
#include "clock/ClockWindow.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "shell/ColorDialog.h"
#include "widgets/ColorPicker.h"

#include <QColorDialog>
#include <QPointer>
#include <QTest>

// The colour dialog: the pickers show the four colours, a colour chosen in a picker's dialog
// reaches the clock and the store only through OK.
class TestColorDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheFourColors();
    void chosenColorReachesTheClockOnOk_data();
    void chosenColorReachesTheClockOnOk();

private:
    std::unique_ptr<ContextFixture> m_ctx;
    std::unique_ptr<FakeTimeSource> m_time;
    std::unique_ptr<Application> m_program;
};

void TestColorDialog::init()
{
    m_ctx = std::make_unique<ContextFixture>();
    // The second hand of 12:00:15 points right, across the face's middle row.
    m_time = std::make_unique<FakeTimeSource>(QDateTime(QDate(2026, 1, 5), QTime(12, 0, 15)));
    // The program is built on the fixture's context and loaded before each test.
    m_program = std::make_unique<Application>(m_ctx->app());
    m_program->load();
}

void TestColorDialog::cleanup()
{
    // Reverse order of init, so the program is gone before the context it was built on.
    m_program.reset();
    m_time.reset();
    m_ctx.reset();
}

void TestColorDialog::showsTheFourColors()
{
    ColorDialog first(m_ctx->app(), m_program->clock());
    QCOMPARE(first.size(), QSize(291, 176));
    QCOMPARE(first.windowTitle(), QStringLiteral("颜色选择"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(first.picker(i)->Color(), 0xFFFFFFu); // a first run: all white

    // Set in memory and then read by a new dialog, so the pickers take the settings at
    // construction.
    m_ctx->app().settings.Hline = 0x0000FF;
    m_ctx->app().settings.Mline = 0x00FF00;
    m_ctx->app().settings.Sline = 0xFF0000;
    m_ctx->app().settings.Ks = 0x123456;
    ColorDialog again(m_ctx->app(), m_program->clock());
    QCOMPARE(again.picker(0)->Color(), 0x0000FFu);
    QCOMPARE(again.picker(1)->Color(), 0x00FF00u);
    QCOMPARE(again.picker(2)->Color(), 0xFF0000u);
    QCOMPARE(again.picker(3)->Color(), 0x123456u);
}

void TestColorDialog::chosenColorReachesTheClockOnOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestColorDialog::chosenColorReachesTheClockOnOk()
{
    QFETCH(bool, ok);
    // QPointer, because the dialog deletes itself on OK or Cancel.
    QPointer<ColorDialog> dialog = new ColorDialog(m_ctx->app(), m_program->clock());
    dialog->show();
    ColorPicker *second = dialog->picker(2);
    // A click on a picker opens its own QColorDialog, reached through dialog().
    QTest::mouseClick(second, Qt::LeftButton);
    QColorDialog *chooser = second->dialog();
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->currentColor(), QColor(Qt::white));
    chooser->setCurrentColor(QColor(0, 0, 255)); // blue: 0xFF0000 as stored
    chooser->accept();
    // The picker holds the new value at once; 0x0000FF as a QColor becomes 0xFF0000.
    QCOMPARE(second->Color(), 0xFF0000u);
    // 16777215 is 0xFFFFFF, the first-run white.
    QCOMPARE(m_ctx->app().settings.Sline, 16777215); // not stored before OK

    if (ok)
        dialog->isButton1_Click();
    else
        dialog->isButton2_Click();
    // Waits until the dialog has closed and deleted itself.
    QTRY_VERIFY(!dialog);

    // Read from the file itself; an empty string means the key was never written.
    const QString stored = SettingsStore(m_ctx->settingsFile())
                               .read(QStringLiteral("Settings"), QStringLiteral("Sline"));
    // (78, 48) is 30 pixels right of (48, 48), on the path init's comment gives the second hand at
    // 12:00:15.
    const QColor secondHand = m_program->clock().renderFace().pixelColor(48 + 30, 48);
    if (ok) {
        // After OK the hand is clearly blue: blue exceeds red by more than 60.
        QVERIFY2(secondHand.blue() > secondHand.red() + 60, qPrintable(secondHand.name()));
        QCOMPARE(m_ctx->app().settings.Sline, 0xFF0000);
        // 16711680 is 0xFF0000 in decimal, the form the file keeps.
        QCOMPARE(stored, QStringLiteral("16711680"));
        QCOMPARE(m_ctx->app().settings.Hline, 16777215); // the others as they were
    } else {
        QCOMPARE(m_ctx->app().settings.Sline, 16777215);
        QCOMPARE(stored, QString());
        // After Cancel the hand stays white or grey, with blue and red within 20 of each other.
        QVERIFY2(qAbs(secondHand.blue() - secondHand.red()) < 20, qPrintable(secondHand.name()));
    }
}

QTEST_MAIN(TestColorDialog)
#include "tst_ColorDialog.moc"
