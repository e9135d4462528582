#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;
struct AlarmState;

// The Alarms section of the settings store, and the in-memory alarm table made from it.

inline constexpr char kAlarmsSection[] = "Alarms";

// The stored alarms: values "1", "2", ... of the Alarms section, each "HH:MM!message". The
// table ends at the first number whose value is missing or blank; values are returned as read.
QStringList readAlarmValues(const SettingsStore &store);

// Replaces the whole Alarms section with `values` numbered from 1, in one atomic write. When the
// file was changed on disk since the program last read or wrote it, the program's change is
// applied to the list on disk as mergeAlarmLists() says.
bool writeAlarmValues(SettingsStore &store, const QStringList &values);
// The same for a caller that holds a list of its own: `values` is that list as changed since
// `since`, the list as the caller last read or wrote it; the change is applied to the list as
// the store and the file hold it now.
bool writeAlarmValues(SettingsStore &store, const QStringList &values, const QStringList &since);

// The change from `base` to `mine` applied to `now`: an alarm removed goes from `now` (one of the
// same text for each), an alarm added or changed (a text that was not there) is appended unless
// `now` has it already; everything else stays as in `now`, in its order. When `now` is `base`,
// that is `mine` itself.
QStringList mergeAlarmLists(const QStringList &base, const QStringList &mine,
                            const QStringList &now);

// The in-memory alarm table: every value followed by CR LF, in stored order.
QString buildAlarmTable(const QStringList &values);

// Rebuilds the alarm table of `alarms` from the stored alarms as the store holds them now, and
// returns those alarms: the one way the program's table is made from the store.
QStringList reloadAlarmTable(const SettingsStore &store, AlarmState &alarms);
