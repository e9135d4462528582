/*
 * Shows help in a read-only text box. The built-in text is set first, and load() replaces it with
 * the program folder's help file when that file reads without error and holds text. A failure is
 * reported in a message box while the built-in text stays. The header's two pictures minimise and
 * close the window, Escape also closes it, and closing deletes it.
 */
#include "shell/HelpWindow.h"

#include "core/Twips.h"
#include "shell/HelpText.h"
#include "widgets/ClickablePicture.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBox.h"
#include "widgets/Pictures.h"
#include "widgets/Theme.h"
#include "widgets/XPContainer.h"

#include <QPlainTextEdit>

HelpWindow::HelpWindow(const QString &programFolder, QWidget *parent)
    : FramedWindow(QStringLiteral("frmhelp"), tr("帮助"), 10275, 7395, parent)
{
    setAttribute(Qt::WA_DeleteOnClose);

    ClickablePicture *minimise =
        addHeaderPicture(QStringLiteral("Picture1"), pictures::minimiseSymbol(), 9615);
    minimise->setAccessibleName(tr("最小化"));
    connect(minimise, &ClickablePicture::clicked, this, &HelpWindow::Picture1_Click);

    ClickablePicture *closer =
        addHeaderPicture(QStringLiteral("isButton1"), pictures::closeSymbol(), 9885);
    closer->setAccessibleName(tr("关闭"));
    connect(closer, &ClickablePicture::clicked, this, &HelpWindow::isButton1_Click);
    setCancelAction([this] { isButton1_Click(); });

    m_text1 = new QPlainTextEdit(frame());
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(twipsRect(105, 405, 10080, 6915));
    m_text1->setReadOnly(true);
    m_text1->setFrameShape(QFrame::NoFrame);
    m_text1->setFont(Fonts::songtiFont());
    m_text1->setTabStopDistance(Fonts::pointsToPixels(9) * 4);
    m_text1->setAccessibleName(tr("帮助"));
    QPalette pal = m_text1->palette();
    pal.setColor(QPalette::Base, ColorOps::toQColor(theme::backLight));
    m_text1->setPalette(pal);
    // Set before the file is tried, so a missing, failing or empty file leaves the built-in help
    // showing.
    m_text1->setPlainText(helptext::builtIn());

    load(programFolder);
}

void HelpWindow::load(const QString &programFolder)
{
    const helptext::FileText file =
        helptext::readFile(programFolder + QLatin1Char('/') + helptext::fileName());
    if (!file.error.isEmpty()) {
        // Runs from the constructor, so the message shows before the help window itself has been
        // shown.
        MessageBox::information(nullptr, file.error, QStringLiteral("Tolvane"));
        return;
    }
    // A file with no lines gives empty text and keeps the built-in help.
    if (!file.text.isEmpty())
        m_text1->setPlainText(file.text);
}

QString HelpWindow::text() const
{
    return m_text1->toPlainText();
}

void HelpWindow::isButton1_Click()
{
    close();
}

void HelpWindow::Picture1_Click()
{
    showMinimized();
}
