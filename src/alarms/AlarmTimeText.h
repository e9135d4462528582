#pragma once

#include <QString>
#include <QTime>

#include <optional>

// The time as the alarm editor's time box holds it ("7:5", "07:30") and as an alarm stores it
// ("07:05").
namespace alarmtime {

// The characters the time box keeps: ASCII digits and ":".
bool isTimeCharacter(QChar c);

// "H:M" with one or two ASCII digits on each side of the first ":", hour 0 to 23 and minute
// 0 to 59, written with two digits each ("7:5" gives "07:05"); anything else is refused.
std::optional<QString> normalise(const QString &text);

// The time the editor proposes: one minute after `now`, the hour without a leading zero
// ("7:06"). Minute 59 carries into the next hour, and 23:59 into 0:00.
QString proposal(const QTime &now);

} // namespace alarmtime
