#pragma once

#include "core/Alarm.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class SettingsStore;
struct AlarmState;

// The Alarms section of the settings store, the section of the alarms' further properties beside
// it, and the in-memory alarm table made from them.
//
// The properties (days, on/off, sound, snooze) live in a section of their own, AlarmProperties,
// so that a reader that knows only the Alarms section lists every alarm as a daily one. Each of
// its values is "<properties>!<the alarm's value in Alarms>", for example
// "days=mon,tue,wed,thu,fri;off!07:00!起床", numbered densely from 1 like the alarms. An entry
// belongs to the alarm whose whole value it quotes (compared exactly, letter case included), not
// to a number: deleting an alarm renumbers the Alarms section, and a person may reorder or edit
// it by hand, and neither can give one alarm's properties to another. An alarm edited by hand
// into another text loses its properties (it becomes a daily alarm that is on) rather than
// taking someone else's. Alarms with the same value take the entries quoting that value in
// order; such alarms each have an entry, even one with no properties ("!07:00!起床"), so that the
// order tells them apart. Every other alarm without properties has no entry: a store of daily
// alarms reads as it did before. Entries that quote no alarm are dropped at the next save.

inline constexpr char kAlarmsSection[] = "Alarms";
inline constexpr char kAlarmPropertiesSection[] = "AlarmProperties";

// The stored alarms: values "1", "2", ... of the Alarms section, each "HH:MM!message". The
// table ends at the first number whose value is missing or blank; values are returned as read.
QStringList readAlarmValues(const SettingsStore &store);

// Replaces the whole Alarms section with `values` numbered from 1, in one atomic write. When the
// file was changed on disk since the program last read or wrote it, the program's change is
// applied to the list on disk as mergeAlarmLists() says. Each value keeps the properties the
// store holds for it.
bool writeAlarmValues(SettingsStore &store, const QStringList &values);
// The same for a caller that holds a list of its own: `values` is that list as changed since
// `since`, the list as the caller last read or wrote it; the change is applied to the list as
// the store and the file hold it now. When the list kept its length, a value changed in place
// (an alarm modified) keeps the properties of the one it replaced, but not its snooze.
bool writeAlarmValues(SettingsStore &store, const QStringList &values, const QStringList &since);

// The change from `base` to `mine` applied to `now`: an alarm removed goes from `now` (one of the
// same text for each), an alarm added or changed (a text that was not there) is appended unless
// `now` has it already; everything else stays as in `now`, in its order. When `now` is `base`,
// that is `mine` itself.
QStringList mergeAlarmLists(const QStringList &base, const QStringList &mine,
                            const QStringList &now);

// The stored alarms with their properties.
QList<Alarm> readAlarms(const SettingsStore &store);
// Replaces both sections with `alarms` in one atomic write (each merged with a change on disk as
// writeAlarmValues() says).
bool writeAlarms(SettingsStore &store, const QList<Alarm> &alarms);
// The same for a caller that holds typed alarms of its own: `mine` is that list as changed since
// `since`, and the change is applied to the alarms as the file holds them now (read afresh), an
// alarm with its properties counting as one: of two alarms with the same value, the one removed
// goes with its own properties, and the other keeps its own.
bool writeAlarms(SettingsStore &store, const QList<Alarm> &mine, const QList<Alarm> &since);
// `change` applied to the alarms as the file holds them now (read afresh), written in one go;
// false, writing nothing, when `change` returns false or the write fails.
bool changeStoredAlarms(SettingsStore &store,
                        const std::function<bool(QList<Alarm> &alarms)> &change);

// The properties of one alarm in the text of its AlarmProperties entry; empty for none.
QString alarmPropertiesText(const Alarm &alarm);
// Sets the properties of `alarm` from that text. Unknown parts are skipped, a part that does not
// read leaves its property as it is.
void applyAlarmProperties(Alarm &alarm, QStringView text);
// The AlarmProperties values for `alarms`, and `values` with the properties those entries give.
QStringList alarmPropertyEntries(const QList<Alarm> &alarms);
QList<Alarm> alarmsWithProperties(const QStringList &values, const QStringList &entries);

// The in-memory alarm table: every value followed by CR LF, in stored order.
QString buildAlarmTable(const QStringList &values);

// Rebuilds the alarm table of `alarms` (its text and its typed alarms) from the stored alarms as
// the store holds them now, and returns their values: the one way the program's table is made
// from the store.
QStringList reloadAlarmTable(const SettingsStore &store, AlarmState &alarms);
