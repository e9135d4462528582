/*
 * Builds the About window from labels, a picture and an OK button, and watches clicks and typed
 * keys for a hidden trigger. Each key pressed while focus is in the window passes the event filter
 * once and is appended to a buffer. Each click on the picture counts up; from the tenth click on,
 * it fires the frame's ShowAbout when the buffer holds the trigger word, and then both the count
 * and the buffer are reset. The home-page link only emits homePageRequested; opening the page is
 * left to whoever listens.
 */
#include "shell/AboutWindow.h"

#include "core/Twips.h"
#include "widgets/Accessibility.h"
#include "widgets/ClickablePicture.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/ProgramIcon.h"
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

QString AboutWindow::authorNotice()
{
    return tr("本软件由Tolvane开发组开发，版权归开发组所有。未经许可，任何人不得修改本软件。");
}

QString AboutWindow::rightsNotice()
{
    return tr("版权所有 © 2026 Tolvane开发组");
}

AboutWindow::AboutWindow(const QString &homePage, QWidget *parent)
    : FramedWindow(QStringLiteral("frmAbout"), tr("关于 Dialora"), 4020, 2250, parent, Qt::Tool)
{
    setAccessibleWindowRole(this, QAccessible::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    frame()->setCaption(tr("关于 Korvel电脑闹钟"));

    auto *image = new ClickablePicture(ProgramIcon::pixmap(32), frame());
    image->setObjectName(QStringLiteral("Image1"));
    connect(image, &ClickablePicture::clicked, this, &AboutWindow::Image1_Click);
    image->setGeometry(twipsRect(210, 585, 480, 480));

    m_label1 =
        makeLabel(frame(), QStringLiteral("Label1"), QString(), twipsRect(870, 570, 2925, 660));
    m_label1->setWordWrap(true);
    m_label3 =
        makeLabel(frame(), QStringLiteral("Label3"), QString(), twipsRect(870, 1260, 2925, 210));

    auto *link = new ClickablePicture(QPixmap(), frame());
    connect(link, &ClickablePicture::clicked, this, &AboutWindow::Label2_Click);
    m_label2 = link;
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setTextFormat(Qt::PlainText);
    m_label2->setAttribute(Qt::WA_TranslucentBackground);
    m_label2->setFont(Fonts::songtiFont(true));
    m_label2->setGeometry(twipsRect(870, 1530, 2685, 255));
    m_label2->setText(tr("网站支持 %1").arg(homePage));
    QPalette blue = m_label2->palette();
    // Only the Active and Inactive groups turn blue; the Disabled group is left as it is, so a
    // link without an address does not look like a link.
    blue.setColor(QPalette::Active, QPalette::WindowText, Qt::blue);
    blue.setColor(QPalette::Inactive, QPalette::WindowText, Qt::blue);
    m_label2->setPalette(blue);
    m_label2->setEnabled(!homePage.isEmpty());
    if (!homePage.isEmpty())
        m_label2->setCursor(Qt::PointingHandCursor);

    isButton *ok = makeButton(frame(), QStringLiteral("isButton1"), tr("确定"),
                              twipsRect(1410, 1800, 1050, 330));
    connect(ok, &isButton::Click, this, &AboutWindow::isButton1_Click);
    setDefaultButton(ok);
    // The cancel action does the same as OK: it only closes the window.
    setCancelAction([this] { isButton1_Click(); });

    // Every key typed anywhere in the window reaches the window first.
    installEventFilter(this);
    // Only widgets that exist at this point get the filter.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    m_label1->setText(authorNotice());
    m_label3->setText(rightsNotice());
}

void AboutWindow::Image1_Click()
{
    ++m_clickCount;
    // Clicks are counted whether they come before or after the typing, and the word may sit
    // anywhere in the buffer. Example: typing "xwobtriskx", then a tenth click, fires the trigger.
    if (m_clickCount > 9 && m_keyBuffer.contains(QLatin1String("wobtrisk"))) {
        frame()->ShowAbout();
        m_clickCount = 0;
        m_keyBuffer.clear();
    }
}

void AboutWindow::Label2_Click()
{
    emit homePageRequested();
}

void AboutWindow::isButton1_Click()
{
    close();
}

void AboutWindow::Form_KeyPress(const QString &typed)
{
    m_keyBuffer += typed;
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A key goes to the focus widget first and is then handed up through its parents, which
    // would see it again: it is counted once, where it arrives first.
    if (event->type() == QEvent::KeyPress) {
        QWidget *focus = QApplication::focusWidget();
        // Example: with focus on OK, a typed key reaches OK first and is counted there; as it
        // climbs to the frame and the window, it is skipped. With focus elsewhere or nowhere, the
        // window itself counts it.
        QWidget *first = focus && (focus == this || isAncestorOf(focus)) ? focus : this;
        if (watched == first)
            Form_KeyPress(static_cast<QKeyEvent *>(event)->text());
    }
    // The base filter still sees every event, whether it was counted or not.
    return FramedWindow::eventFilter(watched, event);
}
