/*
 * Checks how the program picks its interface language from environment variables. It also checks
 * that installing the catalogues turns Qt's standard buttons and dialogs into the program's
 * language. QtTest runs initTestCase before every other test whatever the declaration order. It
 * first shows that a locale without a catalogue installs nothing, then installs the Chinese
 * catalogues that qtTexts relies on. chooseLanguage is tested as a pure function of a built
 * environment and a list of translated languages, so no real variable is changed.
 */
#include "app/QtTranslations.h"
#include "widgets/ColorPicker.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

// The language follows the desktop's, and Qt's own dialogs and buttons read in the program's
// language once start-up has installed the catalogues, whatever the system's locale (the tests
// run in the C locale).
class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void englishIsBuiltIn();
    void initTestCase();
    void qtTexts_data();
    void qtTexts();
};

// Reads the OK button text of a message box, which Qt takes from its installed catalogue; the box
// is never shown.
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
    // As start-up does it on a Chinese desktop.
    QVERIFY(QtTranslations::install(
        QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China)));
}

void TestQtTranslations::chooseLanguage_data()
{
    // Variables as NAME=value separated by ";"; the language chosen, empty for the Chinese the
    // texts are written in.
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("expected");
    // An empty result means the Chinese source texts, with no translation loaded.
    QTest::newRow("nothing set") << ""
                                 << "";
    QTest::newRow("English locale") << "LANG=en_US.UTF-8"
                                    << "en";
    QTest::newRow("English with a modifier") << "LANG=en_IE.UTF-8@euro"
                                             << "en";
    QTest::newRow("Chinese locale") << "LANG=zh_CN.UTF-8"
                                    << "";
    // C, C.UTF-8 and POSIX all give the source language, not English.
    QTest::newRow("C locale") << "LANG=C"
                              << "";
    QTest::newRow("C.UTF-8 locale") << "LANG=C.UTF-8"
                                    << "";
    QTest::newRow("POSIX locale") << "LANG=POSIX"
                                  << "";
    // A language outside the translated list gives the source Chinese, not English.
    QTest::newRow("untranslated language") << "LANG=de_DE.UTF-8"
                                           << "";
    QTest::newRow("another translation") << "LANG=ja_JP.UTF-8"
                                         << "ja";
    // The first set variable among LC_ALL, LC_MESSAGES and LANG decides, even when it names no
    // translation: LC_ALL=C wins over LANG=en_US.
    QTest::newRow("LC_ALL before LANG") << "LC_ALL=C;LANG=en_US.UTF-8"
                                        << "";
    QTest::newRow("LC_MESSAGES before LANG") << "LC_MESSAGES=en_GB;LANG=zh_CN.UTF-8"
                                             << "en";
    QTest::newRow("LC_ALL before LC_MESSAGES") << "LC_ALL=en_US;LC_MESSAGES=zh_CN"
                                               << "en";
    // An empty value counts as unset, so LANG decides here.
    QTest::newRow("empty variable is unset") << "LC_ALL=;LANG=en_US.UTF-8"
                                             << "en";
    QTest::newRow("LANGUAGE before the locale") << "LANGUAGE=en_US;LANG=zh_CN.UTF-8"
                                                << "en";
    // LANGUAGE is a colon-separated list tried in order; de has no translation, so en is taken
    // even though LANG is C.
    QTest::newRow("LANGUAGE's next preference") << "LANGUAGE=de:en;LANG=C"
                                                << "en";
    // A Chinese entry first in LANGUAGE gives the source language before en is reached.
    QTest::newRow("LANGUAGE's Chinese first") << "LANGUAGE=zh_CN:en;LANG=en_US"
                                              << "";
    // When no LANGUAGE entry is translated, the result is the source language; LANG=en_US does not
    // take over.
    QTest::newRow("LANGUAGE with no translation") << "LANGUAGE=de:fr;LANG=en_US"
                                                  << "";
    // TOLVANE_LANGUAGE wins over LANGUAGE and LANG. An override without a translation still gives
    // the source language rather than falling through to LANG.
    QTest::newRow("override to Chinese") << "TOLVANE_LANGUAGE=zh_CN;LANGUAGE=en;LANG=en_US"
                                         << "";
    QTest::newRow("override to English") << "TOLVANE_LANGUAGE=en;LANG=C"
                                         << "en";
    QTest::newRow("override without a translation") << "TOLVANE_LANGUAGE=de;LANG=en_US.UTF-8"
                                                    << "";
}

void TestQtTranslations::chooseLanguage()
{
    QFETCH(QString, variables);
    QFETCH(QString, expected);
    QProcessEnvironment environment(QProcessEnvironment::InheritFromParent);
    // clear() empties the inherited copy, so only the row's variables are seen. section() splits
    // at the first '=', so "LC_ALL=" gives an empty value.
    environment.clear();
    for (const QString &variable : variables.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    // Only en and ja count as translated here, independent of the catalogues built in.
    const QStringList translated{QStringLiteral("en"), QStringLiteral("ja")};
    QCOMPARE(QtTranslations::chooseLanguage(environment, translated), expected);
}

void TestQtTranslations::englishIsBuiltIn()
{
    QVERIFY(QtTranslations::translatedLanguages().contains(QStringLiteral("en")));
    QTranslator english;
    // Loads tolvane_en from the :/i18n resource with '_' as separator, so that catalogue must be
    // compiled into the binary.
    QVERIFY(english.load(QLocale(QLocale::English), QStringLiteral("tolvane"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")));
    const QString tip = english.translate("TrayIcon", "Korvel电脑闹钟");
    QVERIFY(!tip.isEmpty());
    // A translation equal to the source text would pass the empty check, so the tip must also
    // differ from it.
    QVERIFY(tip != QStringLiteral("Korvel电脑闹钟"));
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
    // Each row builds the Qt widget named by where and reads the text Qt gave it. After
    // initTestCase that text comes from the Chinese catalogue.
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
        // A left click on the swatch opens the chooser, which the picker keeps for dialog() to
        // return.
        QTest::mouseClick(&picker, Qt::LeftButton);
        QVERIFY(picker.dialog());
        shown = picker.dialog()->windowTitle();
    } else if (where == QLatin1String("file chooser")) {
        QFileDialog dialog;
        // Qt's own widget dialog is forced, since a native one has no QDialogButtonBox to read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        shown = buttons->button(QDialogButtonBox::Open)->text();
    }
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestQtTranslations)
#include "tst_QtTranslations.moc"
