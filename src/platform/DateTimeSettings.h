#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// A desktop's own tool for setting the date and time, as it is started.
struct DateTimeTool
{
    QString program;
    QStringList arguments;

    bool operator==(const DateTimeTool &) const = default;
};

// The tools of the common desktops, in the order they are tried.
QList<DateTimeTool> knownDateTimeTools();
// The first known tool found on PATH, with its program as an absolute path.
std::optional<DateTimeTool> findDateTimeTool();
// Starts the first tool found, detached and without a shell. Without one nothing happens.
bool openDateTimeSettings();

} // namespace platform
