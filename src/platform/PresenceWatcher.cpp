/*
 * Feeds Presence from the running desktop. It reads full-screen from X property events,
 * do-not-disturb from the session bus, and idle time from the X screensaver extension or from idle
 * monitors on the bus. start() runs once and wires both watches. After that, X events pass through
 * nativeEventFilter to followActiveWindow and readFullScreen, and bus signals reach setBusy
 * through the slots. The notifications service and Xfconf both write the same DoNotDisturb bit, so
 * whichever answered last decides it.
 */
#include "platform/PresenceWatcher.h"

#include "platform/QuietCall.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInhibited = QStringLiteral("Inhibited");
const QString kXfconf = QStringLiteral("org.xfce.Xfconf");
const QString kXfceChannel = QStringLiteral("xfce4-notifyd");
const QString kXfceDoNotDisturb = QStringLiteral("/do-not-disturb");

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
// xcb replies are allocated with malloc; Reply owns one and frees it on every return path.
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr));
    // A failed intern gives a null reply and so XCB_ATOM_NONE.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The idle monitors on the session bus, asked in this order where the X server cannot tell.
enum BusIdleSource
{
    // The values double as steps of askIdleOnBus: source + 1 moves to the next monitor, and
    // NoBusIdleSource ends the chain.
    MutterIdleMonitor,
    FreedesktopScreenSaver,
    NoBusIdleSource,
};

} // namespace

PresenceWatcher::PresenceWatcher(QObject *parent) : Presence(parent) {}

PresenceWatcher::~PresenceWatcher()
{
    // m_xcb is set only where the filter was installed, so it marks whether there is one to
    // remove.
    if (m_xcb)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void PresenceWatcher::start()
{
    // A second call would install the filter again and connect the bus signals twice.
    if (m_started)
        return;
    m_started = true;
    watchFullScreen();
    watchDoNotDisturb();
}

void PresenceWatcher::watchFullScreen()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Without an X connection nothing is watched, m_xcb stays null and FullScreen is never set.
    if (!x11 || !x11->connection())
        return;
    m_xcb = x11->connection();
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_xcb)).data->root;
    m_activeAtom = internAtom(m_xcb, "_NET_ACTIVE_WINDOW");
    m_stateAtom = internAtom(m_xcb, "_NET_WM_STATE");
    m_fullScreenAtom = internAtom(m_xcb, "_NET_WM_STATE_FULLSCREEN");
    const xcb_query_extension_reply_t *saver = xcb_get_extension_data(m_xcb, &xcb_screensaver_id);
    // The extension's presence decides whether askIdle queries X or goes straight to the bus.
    m_xIdle = saver && saver->present;
    QCoreApplication::instance()->installNativeEventFilter(this);

    // The root's property changes come on the toolkit's connection already; the mask is added
    // to, never replaced, since the toolkit shares it.
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_xcb, xcb_get_window_attributes(m_xcb, m_root), nullptr));
    // The attributes are changed only when property changes are not yet selected.
    if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_xcb, m_root, XCB_CW_EVENT_MASK, &mask);
    }
    // Reads the current active window once, so the state is right before the first event arrives.
    followActiveWindow();
}

bool PresenceWatcher::isOwnWindow(quint32 window) const
{
    const QWindowList windows = QGuiApplication::allWindows();
    // Only windows that already have a native handle are compared.
    for (const QWindow *w : windows)
        if (w->handle() && w->winId() == window)
            return true;
    return false;
}

void PresenceWatcher::followActiveWindow()
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_xcb, xcb_get_property(m_xcb, 0, m_root, m_activeAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    xcb_window_t active = 0;
    // A missing or short property counts as no active window (0).
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4)
        active = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    // When the active window has not changed, only its state is read again.
    if (active != m_active) {
        // Another client's window is told to send this connection nothing more; the program's
        // own windows keep the toolkit's mask.
        // The window may be gone already: the error is taken here, not left to the toolkit.
        if (m_activeSelected) {
            const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
            std::free(xcb_request_check(m_xcb, xcb_change_window_attributes_checked(
                                                   m_xcb, m_active, XCB_CW_EVENT_MASK, &none)));
        }
        m_active = active;
        m_activeSelected = false;
        // The program's own windows are never selected, so one of them shown full-screen does not
        // make the person busy.
        if (active && !isOwnWindow(active)) {
            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_generic_error_t *error = xcb_request_check(
                m_xcb,
                xcb_change_window_attributes_checked(m_xcb, active, XCB_CW_EVENT_MASK, &mask));
            // The selection fails when the window has vanished meanwhile; m_activeSelected then
            // stays false and full-screen reads as false.
            m_activeSelected = !error;
            std::free(error);
        }
    }
    readFullScreen();
}

void PresenceWatcher::readFullScreen()
{
    bool fullScreen = false;
    if (m_activeSelected) {
        // At most 64 atoms are read, the length being in 32-bit units; states beyond them are not
        // seen.
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_xcb, xcb_get_property(m_xcb, 0, m_active, m_stateAtom, XCB_ATOM_ATOM, 0, 64),
            nullptr));
        if (reply && reply->format == 32) {
            const auto *atoms =
                static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
            // The value length is in bytes, four per atom: 12 bytes give 3 atoms.
            const int count = xcb_get_property_value_length(reply.get()) / 4;
            for (int i = 0; i < count; ++i)
                fullScreen = fullScreen || atoms[i] == m_fullScreenAtom;
        }
    }
    setBusy(FullScreen, fullScreen);
}

bool PresenceWatcher::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client; it is cleared so those count as well.
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        // The active window changing on the root moves the watch to the new window; a state change
        // on the watched window only re-reads it.
        if (notify->window == m_root && notify->atom == m_activeAtom)
            followActiveWindow();
        else if (m_activeSelected && notify->window == m_active && notify->atom == m_stateAtom)
            readFullScreen();
    }
    // Always false, so the toolkit still handles every event.
    return false;
}

void PresenceWatcher::watchDoNotDisturb()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The subscription comes before the first Get, so a change between the two still arrives.
    bus.connect(kNotifications, kNotificationsPath, kProperties,
                QStringLiteral("PropertiesChanged"), this,
                SLOT(notificationsChanged(QString, QVariantMap, QStringList)));
    askInhibited();
    bus.connect(kXfconf, QStringLiteral("/org/xfce/Xfconf"), kXfconf,
                QStringLiteral("PropertyChanged"), this,
                SLOT(xfconfChanged(QString, QString, QDBusVariant)));
    QDBusMessage get = QDBusMessage::createMethodCall(kXfconf, QStringLiteral("/org/xfce/Xfconf"),
                                                      kXfconf, QStringLiteral("GetProperty"));
    get << kXfceChannel << kXfceDoNotDisturb;
    askQuietly<QDBusVariant>(bus, get, this, [this](const QDBusVariant &on) {
        setBusy(DoNotDisturb, on.variant().toBool());
    });
}

void PresenceWatcher::askInhibited()
{
    QDBusMessage get = QDBusMessage::createMethodCall(kNotifications, kNotificationsPath,
                                                      kProperties, QStringLiteral("Get"));
    get << kNotifications << kInhibited;
    askQuietly<QDBusVariant>(QDBusConnection::sessionBus(), get, this,
                             [this](const QDBusVariant &inhibited) {
                                 setBusy(DoNotDisturb, inhibited.variant().toBool());
                             });
}

void PresenceWatcher::notificationsChanged(const QString &interface, const QVariantMap &changed,
                                           const QStringList &invalidated)
{
    if (interface != kNotifications)
        return;
    // PropertiesChanged either carries the new value or only names the property as invalidated;
    // the latter needs a fresh Get.
    if (changed.contains(kInhibited))
        setBusy(DoNotDisturb, changed.value(kInhibited).toBool());
    else if (invalidated.contains(kInhibited))
        askInhibited();
}

void PresenceWatcher::xfconfChanged(const QString &channel, const QString &property,
                                    const QDBusVariant &value)
{
    // Every other Xfconf channel and property is ignored.
    if (channel == kXfceChannel && property == kXfceDoNotDisturb)
        setBusy(DoNotDisturb, value.variant().toBool());
}

void PresenceWatcher::askIdle()
{
    // The X query answers synchronously. If the extension is missing or the reply fails, the bus
    // monitors are asked instead.
    if (m_xIdle) {
        const Reply<xcb_screensaver_query_info_reply_t> info(xcb_screensaver_query_info_reply(
            m_xcb, xcb_screensaver_query_info(m_xcb, m_root), nullptr));
        if (info) {
            emit idleAnswered(qint64(info->ms_since_user_input));
            return;
        }
    }
    askIdleOnBus(MutterIdleMonitor);
}

void PresenceWatcher::askIdleOnBus(int source)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The end of the chain, or no session bus, gives -1. For example, Mutter failing leads to
    // source 1, and that failing leads to source 2, which is NoBusIdleSource and so -1.
    if (source >= NoBusIdleSource || !bus.isConnected()) {
        emit idleAnswered(-1);
        return;
    }
    // next is handed to askQuietly beside the answer handler and asks the following monitor.
    const auto next = [this, source] { askIdleOnBus(source + 1); };
    if (source == MutterIdleMonitor) {
        const QString service = QStringLiteral("org.gnome.Mutter.IdleMonitor");
        // Mutter's idle time comes as an unsigned 64-bit count of milliseconds and is passed on as
        // qint64.
        askQuietly<quint64>(
            bus,
            QDBusMessage::createMethodCall(service,
                                           QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                           service, QStringLiteral("GetIdletime")),
            this, [this](quint64 ms) { emit idleAnswered(qint64(ms)); }, next);
        return;
    }
    // KDE's answer is in milliseconds.
    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    // The answer arrives as a 32-bit unsigned value and is widened to qint64 before it is emitted.
    askQuietly<quint32>(
        bus,
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                       service, QStringLiteral("GetSessionIdleTime")),
        this, [this](quint32 ms) { emit idleAnswered(qint64(ms)); }, next);
}

} // namespace platform
