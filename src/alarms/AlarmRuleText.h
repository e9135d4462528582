#pragma once

#include "core/Alarm.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// How the alarm list tells the days an alarm rings on and the minute a snooze brings it back,
// in the program's language.
namespace alarmrule {

// Nothing for every day (the list of a store of daily alarms looks as it always did); "工作日"
// for Monday to Friday, "周末" for Saturday and Sunday, other days by name in week order
// ("周一 周三"); a date as "12月24日", with its year when that is not the year of `today`.
QString daysText(const AlarmDays &days, const QDate &today);

// "(稍后 07:15)": the time a snoozed alarm rings again at; empty when it is not snoozed.
QString snoozeText(const QDateTime &until);

// What the list shows of an alarm beside its time and message: the snooze, then the days, with
// a space between; empty for a daily alarm that is not snoozed.
QString noteText(const Alarm &alarm, const QDate &today);

} // namespace alarmrule
