/*
 * Decides from environment variables whether Qt must be forced onto X11, and switches off X
 * shared-memory images unless the user already set that variable.
 */
#include "platform/SessionPlatform.h"

namespace platform {

QByteArray forcedQtPlatform(const QProcessEnvironment &env)
{
    auto isSet = [&env](const char *name) {
        return !env.value(QString::fromLatin1(name)).isEmpty();
    };
    if (isSet("QT_QPA_PLATFORM"))
        return {};
    const QString optOut = env.value(QString::fromLatin1(kNativeWaylandVariable));
    // A value of 0 counts as no opt-out.
    if (!optOut.isEmpty() && optOut != QLatin1String("0"))
        return {};
    const bool wayland = env.value(QStringLiteral("XDG_SESSION_TYPE"))
                                 .compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0 ||
                         isSet("WAYLAND_DISPLAY");
    // Example: XDG_SESSION_TYPE=Wayland with DISPLAY=:0 gives xcb; without DISPLAY, the result is
    // empty.
    if (wayland && isSet("DISPLAY"))
        return QByteArrayLiteral("xcb");
    return {};
}

void chooseSessionPlatform()
{
    const QByteArray platform = forcedQtPlatform(QProcessEnvironment::systemEnvironment());
    // An empty answer leaves QT_QPA_PLATFORM untouched.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void sendPixelsThroughTheConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace platform
