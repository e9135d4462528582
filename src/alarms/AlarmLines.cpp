#include "alarms/AlarmLines.h"

namespace alarmlines {

Fields split(const QString &value)
{
    const qsizetype bang = value.indexOf(QLatin1Char('!'));
    if (bang < 0)
        return {QString(), value};
    return {value.left(bang), value.mid(bang + 1)};
}

QString join(const QString &time, const QString &message)
{
    return time + QLatin1Char('!') + message;
}

std::optional<QStringView> findMessage(QStringView table, QStringView time)
{
    qsizetype start = 0;
    while (start < table.size()) {
        qsizetype end = table.indexOf(QLatin1String("\r\n"), start);
        if (end < 0)
            end = table.size();
        const QStringView line = table.mid(start, end - start);
        start = end + 2;

        const qsizetype bang = line.indexOf(QLatin1Char('!'));
        if (bang >= 0 && line.left(bang) == time)
            return line.mid(bang + 1);
    }
    return std::nullopt;
}

} // namespace alarmlines
