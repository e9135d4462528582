#pragma once

#include "core/Alarm.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

struct AlarmState;

// Decides at each clock tick whether an alarm is due in the present minute and raises it until
// it is acknowledged. An alarm is due by its days, its switch and its snooze (Alarm); of two due
// in the same minute the first in the table is raised. The key holds the date as well as the
// time, so an alarm acknowledged today is raised again tomorrow.
//
// A tick that finds the wall clock moved forward past whole minutes since the previous tick (a
// sleeping machine, the clock set forward) raises the latest alarm of the skipped minutes once:
// like an on-time alarm when it is at most five minutes late, else silently as a missed one.
//
// When an alarm is raised, a once-only alarm is switched off (not deleted) and a snooze that came
// due is used up; both are stored through storeAlarm. A snooze that comes round to another
// alarm's minute (its time, or another snooze) does not lose either: the one not raised is put
// off to the next minute, stored the same way.
class AlarmScheduler
{
public:
    explicit AlarmScheduler(AlarmState &state) : m_state(state) {}

    // Shows the alert for one alarm (time field, message).
    std::function<void(const QString &time, const QString &message)> ShowAlarmAlert;
    // Shows, without sound, the alert for an alarm whose minute went by unseen long ago.
    std::function<void(const QString &time, const QString &message)> ShowMissedAlarmAlert;
    // Stores a change the scheduler made to an alarm (`was` as it was in the table, `now` as it
    // is to be); the table is then rebuilt from the store. Unset, only the table changes.
    std::function<void(const Alarm &was, const Alarm &now)> storeAlarm;

    void CheckAlarms(const QDateTime &now);

    // The alarm raised last, as it was when raised, until it is snoozed or dismissed.
    const std::optional<Alarm> &ringingAlarm() const { return m_ringing; }
    // Puts off the alarm raised last: it rings again `minutes` (1 to 120) after the minute of
    // `now`, and the present minute is acknowledged. False when no alarm was raised.
    bool snooze(const QDateTime &now, int minutes);
    // Acknowledges the alarm raised last. False when no alarm was raised.
    bool dismiss();

private:
    void rememberAcknowledgement(const QDate &today);
    // Makes `key` the scheduler's present alarm; true when it is to be shown. `fresh` tells
    // whether the key is new.
    bool arm(const QString &key, bool *fresh);
    // The side of raising `alarm` that outlives the minute: its snooze used up, a once-only
    // alarm switched off.
    void raised(const Alarm &alarm, const QString &key);
    void changeAlarm(Alarm was, Alarm now); // by value: `was` may be an element of the table
    // The alarms other than `due` that ring in the minute of `now` where a snooze meets another
    // alarm (`due`'s snooze, or theirs), in table order.
    QList<Alarm> snoozesMetInTheMinute(const Alarm &due, const QDateTime &now) const;

    AlarmState &m_state;
    QDateTime m_previousTick;
    // Keys acknowledged today and yesterday. Keys only grow while the clock runs forward; after it
    // is set back, a minute comes round again, and what was answered then stays quiet.
    QSet<QString> m_acknowledged;
    QDate m_prunedOn;
    std::optional<Alarm> m_ringing;
    QString m_ringingKey; // the minute it was raised in
};
