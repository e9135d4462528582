/*
 * Feeds the inherited ScreenState from three kinds of source, each set up once by start() and
 * independent of the others. X screen-saver events arrive through the native event filter.
 * logind's LockedHint arrives through a PropertiesChanged match on this process's session. The
 * screen-saver services report through their ActiveChanged signals. Each watch subscribes to
 * changes first, then asks for the present value with askQuietly, so no service is launched just
 * to answer; each answer ends in setHiding with that source's bit.
 */
#include "platform/ScreenWatcher.h"

#include "platform/QuietCall.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QGuiApplication>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace platform {

namespace {

const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kLockedHint = QStringLiteral("LockedHint");

} // namespace

ScreenWatcher::ScreenWatcher(QObject *parent) : ScreenState(parent) {}

ScreenWatcher::~ScreenWatcher()
{
    // The filter is installed only once m_saverNotify holds an event type, so this test tells
    // whether there is one to remove.
    if (m_saverNotify >= 0)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void ScreenWatcher::start()
{
    // A second start would subscribe to every source again and install the filter twice.
    if (m_started)
        return;
    m_started = true;
    watchXScreenSaver();
    watchSessionLock();
    watchSaverService(FreedesktopScreenSaver, QStringLiteral("org.freedesktop.ScreenSaver"),
                      QStringLiteral("/org/freedesktop/ScreenSaver"),
                      SLOT(freedesktopSaverChanged(bool)));
    watchSaverService(GnomeScreenSaver, QStringLiteral("org.gnome.ScreenSaver"),
                      QStringLiteral("/org/gnome/ScreenSaver"), SLOT(gnomeSaverChanged(bool)));
}

void ScreenWatcher::watchXScreenSaver()
{
    // qGuiApp is null without a GUI application, and the interface is null when Qt does not run on
    // X11.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    m_xcb = x11->connection();
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(m_xcb, &xcb_screensaver_id);
    if (!extension || !extension->present)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_xcb)).data->root;
    // Extension events are numbered from this connection's first_event for the extension, so the
    // notify type is only known at run time.
    m_saverNotify = extension->first_event + XCB_SCREENSAVER_NOTIFY;
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Events are selected before the state is queried, so a change in between arrives as an event
    // and is not lost.
    xcb_screensaver_select_input(
        m_xcb, root, XCB_SCREENSAVER_EVENT_NOTIFY_MASK | XCB_SCREENSAVER_EVENT_CYCLE_MASK);
    xcb_screensaver_query_info_reply_t *info =
        xcb_screensaver_query_info_reply(m_xcb, xcb_screensaver_query_info(m_xcb, root), nullptr);
    if (info) {
        // ON and CYCLE count as hidden; OFF and DISABLED do not. xcb allocates the reply with
        // malloc, hence free.
        setHiding(XScreenSaver, info->state == XCB_SCREENSAVER_STATE_ON ||
                                    info->state == XCB_SCREENSAVER_STATE_CYCLE);
        std::free(info);
    }
    xcb_flush(m_xcb);
}

bool ScreenWatcher::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit of response_type marks an event sent by another client; masking it off treats
    // such events like the server's own.
    if ((event->response_type & 0x7f) != m_saverNotify)
        return false;
    const auto *notify = static_cast<const xcb_screensaver_notify_event_t *>(message);
    setHiding(XScreenSaver, notify->state == XCB_SCREENSAVER_STATE_ON ||
                                notify->state == XCB_SCREENSAVER_STATE_CYCLE);
    // Always false: the event is only looked at, and Qt still handles it.
    return false;
}

void ScreenWatcher::watchSessionLock()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLogin, QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("GetSessionByPID"));
    call << quint32(QCoreApplication::applicationPid());
    // With no answer, for instance when this process belongs to no logind session, the lock is
    // never watched and its bit stays clear.
    askQuietly<QDBusObjectPath>(bus, call, this, [this](const QDBusObjectPath &session) {
        m_sessionPath = session.path();
        // The match is added before asking, so a change that comes after the answer is still seen.
        QDBusConnection::systemBus().connect(
            kLogin, m_sessionPath, kProperties, QStringLiteral("PropertiesChanged"), this,
            SLOT(lockPropertiesChanged(QString, QVariantMap, QStringList)));
        askLockedHint();
    });
}

void ScreenWatcher::askLockedHint()
{
    QDBusMessage get =
        QDBusMessage::createMethodCall(kLogin, m_sessionPath, kProperties, QStringLiteral("Get"));
    get << kSession << kLockedHint;
    askQuietly<QDBusVariant>(
        QDBusConnection::systemBus(), get, this,
        [this](const QDBusVariant &locked) { setHiding(SessionLock, locked.variant().toBool()); });
}

void ScreenWatcher::lockPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                          const QStringList &invalidated)
{
    // PropertiesChanged fires for every interface on the session object; only the Session
    // interface carries LockedHint.
    if (interface != kSession)
        return;
    // A changed entry carries the new value; an invalidated one carries none, so the value is
    // asked for again.
    if (changed.contains(kLockedHint))
        setHiding(SessionLock, changed.value(kLockedHint).toBool());
    else if (invalidated.contains(kLockedHint))
        askLockedHint();
}

void ScreenWatcher::watchSaverService(Source source, const QString &service, const QString &path,
                                      const char *slot)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Each service uses its own name as its interface. Each source has its own slot, which
    // supplies the Source that the signal's bool lacks.
    bus.connect(service, path, service, QStringLiteral("ActiveChanged"), this, slot);
    askQuietly<bool>(
        bus, QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetActive")),
        this, [this, source](bool active) { setHiding(source, active); });
}

void ScreenWatcher::freedesktopSaverChanged(bool active)
{
    setHiding(FreedesktopScreenSaver, active);
}

void ScreenWatcher::gnomeSaverChanged(bool active)
{
    setHiding(GnomeScreenSaver, active);
}

} // namespace platform
