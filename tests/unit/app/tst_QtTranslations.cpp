#include "app/QtTranslations.h"
#include "widgets/ColorPicker.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Qt's own dialogs and buttons read in the program's language once start-up has installed Qt's
// catalogue, whatever the system's locale (the tests run in the C locale).
class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qtTexts_data();
    void qtTexts();
};

static QString messageBoxOk()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), QStringLiteral("x"),
                    QMessageBox::Ok);
    return box.button(QMessageBox::Ok)->text();
}

void TestQtTranslations::initTestCase()
{
    // A language without a catalogue installs nothing: Qt's texts stay as they are.
    QVERIFY(!QtTranslations::install(QLocale(QLocale::Welsh)));
    QCOMPARE(messageBoxOk(), QStringLiteral("OK"));
    // As start-up does it.
    QVERIFY(QtTranslations::install(QtTranslations::programLanguage()));
}

void TestQtTranslations::qtTexts_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("expected");
    QTest::newRow("message box OK") << "message box"
                                    << "确定";
    QTest::newRow("button box OK") << "button box ok"
                                   << "确定";
    QTest::newRow("button box Cancel") << "button box cancel"
                                       << "取消";
    QTest::newRow("colour chooser's title") << "colour picker"
                                            << "选择颜色";
    QTest::newRow("file chooser's open button") << "file chooser"
                                                << "打开(&O)";
}

void TestQtTranslations::qtTexts()
{
    QFETCH(QString, where);
    QFETCH(QString, expected);
    QString shown;
    if (where == QLatin1String("message box")) {
        shown = messageBoxOk();
    } else if (where.startsWith(QLatin1String("button box"))) {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        shown = box.button(where.endsWith(QLatin1String("ok")) ? QDialogButtonBox::Ok
                                                               : QDialogButtonBox::Cancel)
                    ->text();
    } else if (where == QLatin1String("colour picker")) {
        // The swatch of the program's own dialogs opens Qt's chooser on a click.
        ColorPicker picker;
        picker.show();
        QTest::mouseClick(&picker, Qt::LeftButton);
        QVERIFY(picker.dialog());
        shown = picker.dialog()->windowTitle();
    } else if (where == QLatin1String("file chooser")) {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        shown = buttons->button(QDialogButtonBox::Open)->text();
    }
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestQtTranslations)
#include "tst_QtTranslations.moc"
