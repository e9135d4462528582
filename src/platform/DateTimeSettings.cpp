/*
 * Finds and starts the desktop's own date-and-time tool. knownDateTimeTools gives a fixed list in
 * trial order, findDateTimeTool resolves each program name on PATH and keeps the first hit, and
 * openDateTimeSettings starts that hit detached.
 */
#include "platform/DateTimeSettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

QList<DateTimeTool> knownDateTimeTools()
{
    auto tool = [](const char *program, QStringList arguments) {
        return DateTimeTool{QString::fromLatin1(program), std::move(arguments)};
    };
    return {
        tool("gnome-control-center", {QStringLiteral("datetime")}),
        tool("kcmshell6", {QStringLiteral("kcm_clock")}), // KDE Plasma 6
        tool("kcmshell5", {QStringLiteral("clock")}),     // KDE Plasma 5
        tool("cinnamon-settings", {QStringLiteral("calendar")}),
        tool("lxqt-admin-time", {}),
        // Xfce and MATE bring no tool of their own; their distributions ship this one.
        tool("time-admin", {}),
    };
}

std::optional<DateTimeTool> findDateTimeTool()
{
    // The tool is taken by value, so its program can be replaced by the absolute path without
    // touching the list.
    for (DateTimeTool tool : knownDateTimeTools()) {
        const QString path = QStandardPaths::findExecutable(tool.program);
        if (path.isEmpty())
            continue;
        tool.program = path;
        return tool;
    }
    return std::nullopt;
}

bool openDateTimeSettings()
{
    const std::optional<DateTimeTool> tool = findDateTimeTool();
    // The check on the optional comes first, so an empty result is never dereferenced and simply
    // gives false.
    return tool && QProcess::startDetached(tool->program, tool->arguments);
}

} // namespace platform
