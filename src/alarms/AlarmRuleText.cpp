#include "alarms/AlarmRuleText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const char *const kContext = "AlarmRuleText";

// Qt's days of the week 1 (Monday) ... 7 (Sunday).
const char *const kDayNames[] = {
    QT_TRANSLATE_NOOP("AlarmRuleText", "周一"), QT_TRANSLATE_NOOP("AlarmRuleText", "周二"),
    QT_TRANSLATE_NOOP("AlarmRuleText", "周三"), QT_TRANSLATE_NOOP("AlarmRuleText", "周四"),
    QT_TRANSLATE_NOOP("AlarmRuleText", "周五"), QT_TRANSLATE_NOOP("AlarmRuleText", "周六"),
    QT_TRANSLATE_NOOP("AlarmRuleText", "周日"),
};

QString translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

namespace alarmrule {

QString daysText(const AlarmDays &days, const QDate &today)
{
    switch (days.kind) {
    case AlarmDays::Kind::EveryDay:
        return QString();
    case AlarmDays::Kind::Weekdays: {
        if (days.weekdays == AlarmDays::kMondayToFriday)
            return QCoreApplication::translate("AlarmRuleText", "工作日");
        if (days.weekdays == AlarmDays::kWeekend)
            return QCoreApplication::translate("AlarmRuleText", "周末");
        QStringList names;
        for (int d = 0; d < 7; ++d)
            if ((days.weekdays >> d) & 1)
                names.append(translated(kDayNames[d]));
        return names.join(QLatin1Char(' '));
    }
    case AlarmDays::Kind::Once:
        // QDate's format names months in English whatever the locale: the translation of the
        // format gives "Dec 24".
        if (days.date.year() == today.year())
            //: A date format of QDate::toString: M month, MMM its short English name, d day.
            return days.date.toString(QCoreApplication::translate("AlarmRuleText", "M月d日"));
        //: A date format of QDate::toString: yyyy year, M month, MMM its short name, d day.
        return days.date.toString(QCoreApplication::translate("AlarmRuleText", "yyyy年M月d日"));
    }
    return QString();
}

QString snoozeText(const QDateTime &until)
{
    if (!until.isValid())
        return QString();
    return QCoreApplication::translate("AlarmRuleText", "(稍后 %1)")
        .arg(until.toLocalTime().time().toString(QStringLiteral("HH:mm")));
}

QString noteText(const Alarm &alarm, const QDate &today)
{
    QStringList parts;
    for (const QString &part : {snoozeText(alarm.snoozeUntil), daysText(alarm.days, today)})
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(QLatin1Char(' '));
}

} // namespace alarmrule
