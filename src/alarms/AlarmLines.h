#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The one rule by which a stored alarm "HH:MM!message" splits: the first "!" separates the time
// field from the message, and any later "!" belongs to the message.
namespace alarmlines {

struct Fields
{
    QString time;
    QString message;
};

// A value without "!" has no time field: all of it is the message.
Fields split(const QString &value);
QString join(const QString &time, const QString &message);

// The message of the first line of the alarm table (lines end in CR LF) whose time field is
// `time`; a line without "!" matches nothing. The view points into `table`.
std::optional<QStringView> findMessage(QStringView table, QStringView time);

} // namespace alarmlines
