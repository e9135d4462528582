#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

// The days an alarm rings on: every day (what every alarm of the Alarms section is unless its
// properties say otherwise), chosen days of the week, or once, on one date.
struct AlarmDays
{
    enum class Kind
    {
        EveryDay,
        Weekdays, // the days of `weekdays`
        Once,     // on `date` only
    };
    Kind kind = Kind::EveryDay;
    // Bit d-1 for Qt's day of the week d (1 Monday ... 7 Sunday).
    quint8 weekdays = 0;
    QDate date;

    static AlarmDays everyDay() { return {}; }
    static AlarmDays on(quint8 weekdays) { return {Kind::Weekdays, weekdays, {}}; }
    static AlarmDays once(const QDate &date) { return {Kind::Once, 0, date}; }
    static constexpr quint8 kMondayToFriday = 0x1f;
    static constexpr quint8 kWeekend = 0x60;
    static constexpr quint8 kAllWeek = 0x7f;

    bool includes(const QDate &date) const;

    // The text form, the same on the command line, on the bus and in the store: "daily",
    // weekday names and ranges ("mon-fri", "sat,sun", "mon,wed-fri"; all seven are "daily"), or
    // a date "2026-12-24". Names match in any letter case; anything else is refused.
    static std::optional<AlarmDays> fromText(const QString &text);
    // The same as asked for a new alarm at `time`: "once" is the next day on which `time` comes
    // after `now`, and a date on which it has come already is refused (it would never ring).
    static std::optional<AlarmDays> forNewAlarm(const QString &text, const QTime &time,
                                                const QDateTime &now);
    // "daily", the days as names in week order ("mon,tue,wed,thu,fri"), or the date.
    QString toText() const;

    bool operator==(const AlarmDays &) const = default;
};

// One alarm with everything it may carry: the time field and message of its value in the Alarms
// section ("HH:MM!message"), and the properties kept beside that section: the days it rings on,
// whether it is on, a sound of its own and the minute it was put off to.
struct Alarm
{
    QString time; // "HH:MM" as stored; a value edited by hand may hold anything
    QString message;
    // A value edited by hand without "!": all message, no time field, never rings.
    bool noTimeField = false;
    AlarmDays days;
    bool on = true;
    QString sound;         // empty: the program's sound
    QDateTime snoozeUntil; // local minute it rings again at; invalid when not put off

    // The value of the Alarms section, which a reader that knows nothing else lists as a daily
    // alarm; and the alarm that value alone makes (daily, on, the program's sound).
    QString value() const;
    static Alarm fromValue(const QString &value);

    // The time field as a time of day; nullopt when it is not "HH:MM", so it never rings.
    std::optional<QTime> timeOfDay() const;
    // Whether the alarm rings on `date` by its days and switch (not counting a snooze).
    bool ringsOn(const QDate &date) const;
    // Whether the alarm rings in the minute of `now`, read as the local date and time of `now`'s
    // own zone: its time on one of its days, or the minute it was put off to. On the day the
    // clocks go forward, an alarm whose time the change skips rings in the first minute after it.
    bool ringsInMinute(const QDateTime &now) const;
    // The start of the latest minute before `before` in which the alarm rings, looking back
    // at most eight days; invalid when there is none.
    QDateTime lastRingBefore(const QDateTime &before) const;

    bool operator==(const Alarm &) const = default;
};

// `current` as a person changed it in the editor into `edited`: the time, message, days and
// sound are the edited ones; whether it is on stays as it was, and so does a snooze, unless the
// time or the days changed (the snooze belonged to a ring that no longer comes).
Alarm editedAlarm(const Alarm &current, const Alarm &edited);

// The first of `alarms` that rings in the minute of `now`, as ringsInMinute() says; nullptr when
// none does. Cheap for long lists: only alarms whose time field is the minute's, snoozed ones and,
// just after the clocks went forward, all of them are looked at closely.
const Alarm *firstRingingAlarm(const QList<Alarm> &alarms, const QDateTime &now);

// Whether two alarms could ring in the same minute: the same time on at least one common day.
// Whether they are on does not count: an alarm switched off is kept to be switched on again, and
// then it would ring with the other. Snoozes do not count either: they pass.
bool alarmsCollide(const Alarm &a, const Alarm &b);

// The snooze: the alarm rings again `minutes` after the start of the minute of `now` (across
// midnight into the next day, by the local clock).
inline constexpr int kDefaultSnoozeMinutes = 10;
inline constexpr int kMinSnoozeMinutes = 1;
inline constexpr int kMaxSnoozeMinutes = 120;
QDateTime snoozeUntil(const QDateTime &now, int minutes);
// The stored SnoozeMinutes text as minutes: a whole number 1 ... 120, else the default.
int snoozeMinutesFrom(const QString &stored);

// The start of the minute of `t`, in `t`'s own zone.
QDateTime minuteStart(const QDateTime &t);
