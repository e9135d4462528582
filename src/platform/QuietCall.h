#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>

namespace platform {

// Calls `message` without waking a service that does not run, and hands a successful reply to
// `onReply`, or the error to `onError` when one is given; `context` ends the wait early.
template <typename Reply, typename OnReply, typename OnError = std::nullptr_t>
void askQuietly(const QDBusConnection &bus, QDBusMessage message, QObject *context, OnReply onReply,
                OnError onError = nullptr)
{
    message.setAutoStartService(false);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, onReply, onError](QDBusPendingCallWatcher *) {
                         watcher->deleteLater();
                         const QDBusPendingReply<Reply> reply = *watcher;
                         if (!reply.isError())
                             onReply(reply.value());
                         else if constexpr (!std::is_null_pointer_v<OnError>)
                             onError();
                     });
}

} // namespace platform
