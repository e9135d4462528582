#pragma once

#include "platform/Presence.h"

#include <QAbstractNativeEventFilter>
#include <QDBusVariant>
#include <QString>
#include <QVariantMap>

struct xcb_connection_t;

namespace platform {

// Feeds a Presence from the system. Full screen: the _NET_WM_STATE_FULLSCREEN state of the window
// in the root's _NET_ACTIVE_WINDOW, followed through property-change events. Do-not-disturb: the
// Inhibited property of the session's notification service, and Xfce's notification setting.
// Idle time: the X server's screen-saver extension, else the desktop's idle monitors on the
// session bus (GNOME's, then the freedesktop screen saver's). A source that is not there is
// left out quietly; no service is started to ask it.
class PresenceWatcher : public Presence, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit PresenceWatcher(QObject *parent = nullptr);
    ~PresenceWatcher() override;

    // Starts watching, and asks each source for its present state.
    void start();
    void askIdle() override;

private slots:
    void notificationsChanged(const QString &interface, const QVariantMap &changed,
                              const QStringList &invalidated);
    void xfconfChanged(const QString &channel, const QString &property, const QDBusVariant &value);

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void watchFullScreen();
    void followActiveWindow();
    void readFullScreen();
    bool isOwnWindow(quint32 window) const;
    void watchDoNotDisturb();
    void askInhibited();
    void askIdleOnBus(int source);

    bool m_started = false;
    xcb_connection_t *m_xcb = nullptr;
    quint32 m_root = 0;
    quint32 m_activeAtom = 0;
    quint32 m_stateAtom = 0;
    quint32 m_fullScreenAtom = 0;
    quint32 m_active = 0;          // the active window, 0 for none
    bool m_activeSelected = false; // whether this connection asked for its property changes
    bool m_xIdle = false;          // the X server tells the idle time
};

} // namespace platform
