#include "shell/TrayIcon.h"

#include "widgets/ProgramIcon.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {
// The window Qt docks in an XEmbed notification area: one per docking, made anew whenever the
// area starts again.
const QLatin1String kDockedWindowName("QSystemTrayIconSys");
} // namespace

TrayIcon::TrayIcon(QObject *parent) : QObject(parent), m_icon(new QSystemTrayIcon(this))
{
    m_icon->setIcon(QIcon(ProgramIcon::pixmap(16)));
    m_icon->setToolTip(tr("Korvel电脑闹钟"));
    // Notification areas that talk D-Bus report a context request instead of the buttons.
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Context)
            emit rightButtonReleased(QCursor::pos());
    });
}

TrayIcon::~TrayIcon()
{
    remove();
}

void TrayIcon::add()
{
    if (m_icon->isVisible())
        return;
    qApp->installEventFilter(this);
    m_icon->show();
}

void TrayIcon::remove()
{
    m_icon->hide();
    qApp->removeEventFilter(this);
}

bool TrayIcon::isAdded() const
{
    return m_icon->isVisible();
}

void TrayIcon::setMenu(QMenu *menu)
{
    // On the D-Bus path Qt exports the menu's items and keeps the export in step with the
    // actions, submenus filled later included. On the XEmbed path Qt would open the menu itself
    // when the right button is pressed; the event filter keeps that press from it.
    m_icon->setContextMenu(menu);
}

bool TrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::Show)
        return false;
    if (!watched->isWidgetType() || watched->objectName() != kDockedWindowName)
        return false;
    if (type == QEvent::Show) {
        // The docked window carries the tip as its name too, for the areas that show names.
        static_cast<QWidget *>(watched)->setWindowTitle(m_icon->toolTip());
        return false;
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    // Qt reports the right button when it is pressed; the menu opens when it is released.
    if (type == QEvent::MouseButtonRelease)
        emit rightButtonReleased(mouse->globalPosition().toPoint());
    return true;
}
