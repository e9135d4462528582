#include "alarms/AlarmTimeText.h"

namespace alarmtime {

namespace {

// One or two ASCII digits; QString::toInt alone would also take signs and spaces.
std::optional<int> twoDigitNumber(QStringView part)
{
    if (part.isEmpty() || part.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

bool isTimeCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(':');
}

std::optional<QString> normalise(const QString &text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    // A second ":" stays in the minute part, which then is not made of digits.
    const std::optional<int> hour = twoDigitNumber(QStringView(text).left(colon));
    const std::optional<int> minute = twoDigitNumber(QStringView(text).mid(colon + 1));
    if (!hour || !minute || *hour > 23 || *minute > 59)
        return std::nullopt;
    return QStringLiteral("%1:%2")
        .arg(*hour, 2, 10, QLatin1Char('0'))
        .arg(*minute, 2, 10, QLatin1Char('0'));
}

QString proposal(const QTime &now)
{
    const QTime next = QTime(now.hour(), now.minute()).addSecs(60);
    return QStringLiteral("%1:%2").arg(next.hour()).arg(next.minute(), 2, 10, QLatin1Char('0'));
}

} // namespace alarmtime
