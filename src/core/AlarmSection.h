#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// The Alarms section of the settings store, and the in-memory alarm table made from it.

inline constexpr char kAlarmsSection[] = "Alarms";

// The stored alarms: values "1", "2", ... of the Alarms section, each "HH:MM!message". The
// table ends at the first number whose value is missing or blank; values are returned as read.
QStringList readAlarmValues(const SettingsStore &store);

// Replaces the whole Alarms section with `values` numbered from 1, in one atomic write.
bool writeAlarmValues(SettingsStore &store, const QStringList &values);

// The in-memory alarm table: every value followed by CR LF, in stored order.
QString buildAlarmTable(const QStringList &values);
