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

// Calls visit(time, message) for every line of the alarm table (lines end in CR LF) that has a
// time field, in table order, until visit returns false. A line without "!" is skipped. The
// views point into `table`.
template <typename Visit> void forEachAlarm(QStringView table, Visit visit)
{
    qsizetype start = 0;
    while (start < table.size()) {
        qsizetype end = table.indexOf(QLatin1String("\r\n"), start);
        if (end < 0)
            end = table.size();
        const QStringView line = table.mid(start, end - start);
        start = end + 2;

        const qsizetype bang = line.indexOf(QLatin1Char('!'));
        if (bang >= 0 && !visit(line.left(bang), line.mid(bang + 1)))
            return;
    }
}

// The message of the first line of the alarm table whose time field is `time`; a line without
// "!" matches nothing. The view points into `table`.
std::optional<QStringView> findMessage(QStringView table, QStringView time);

} // namespace alarmlines
