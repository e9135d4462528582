/*
 * Exports the alarm slots on the session bus and forwards each call to the handler as a method
 * name and argument list, turning a nonzero status into an error reply. callRunningClock() is the
 * client side and maps a reply back into the same status codes. start() registers the object
 * before the name, so a client that finds the name also finds the object. The destructor undoes
 * both only when start() succeeded.
 */
#include "platform/AlarmBus.h"

#include "core/AppIdentity.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace platform {

namespace {

const char kPath[] = "/org/tolvane/Tolvane";
const char kInterface[] = "org.tolvane.Tolvane.Alarms";
const char kBadInput[] = "org.tolvane.Tolvane.Error.BadInput";
const char kFailed[] = "org.tolvane.Tolvane.Error.Failed";
constexpr int kCallTimeoutMs = 10000;

} // namespace

AlarmBusService::AlarmBusService(Handler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
}

AlarmBusService::~AlarmBusService()
{
    if (!m_registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QLatin1String(kPath));
    bus.unregisterService(AppIdentity::appId());
}

bool AlarmBusService::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // ExportScriptableSlots exports only the slots marked Q_SCRIPTABLE.
    if (!bus.registerObject(QLatin1String(kPath), this, QDBusConnection::ExportScriptableSlots))
        return false;
    // When the name cannot be had, the object is withdrawn again so nothing stays half-registered.
    if (!bus.registerService(AppIdentity::appId())) {
        bus.unregisterObject(QLatin1String(kPath));
        return false;
    }
    m_registered = true;
    return true;
}

QString AlarmBusService::answer(const QString &method, const QStringList &arguments)
{
    // With no handler, the default answer is status 0 with empty output.
    const AlarmBusAnswer result = m_handler ? m_handler(method, arguments) : AlarmBusAnswer{};
    // Status 2 maps to the bad-input error name, and any other nonzero status maps to the failed
    // one.
    if (result.status != 0)
        sendErrorReply(QLatin1String(result.status == 2 ? kBadInput : kFailed), result.error);
    return result.output;
}

QString AlarmBusService::AddAlarm(const QString &time, const QString &days, const QString &sound,
                                  const QString &message)
{
    return answer(QStringLiteral("AddAlarm"), {time, days, sound, message});
}

QString AlarmBusService::ListAlarms()
{
    return answer(QStringLiteral("ListAlarms"), {});
}

QString AlarmBusService::RemoveAlarm(const QString &time)
{
    return answer(QStringLiteral("RemoveAlarm"), {time});
}

QString AlarmBusService::Snooze()
{
    return answer(QStringLiteral("Snooze"), {});
}

QString AlarmBusService::Dismiss()
{
    return answer(QStringLiteral("Dismiss"), {});
}

std::optional<AlarmBusAnswer> callRunningClock(const QString &method, const QStringList &arguments)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(AppIdentity::appId()))
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(AppIdentity::appId(), QLatin1String(kPath),
                                                       QLatin1String(kInterface), method);
    for (const QString &argument : arguments)
        call << argument;
    // Blocks for up to ten seconds waiting for the reply.
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return AlarmBusAnswer{0, reply.arguments().value(0).toString(), QString()};
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
        return std::nullopt; // it ended between the question and the call
    // Any other error reply, a timeout included, becomes status 1 carrying the bus's message.
    return AlarmBusAnswer{reply.errorName() == QLatin1String(kBadInput) ? 2 : 1, QString(),
                          reply.errorMessage()};
}

} // namespace platform
