#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <functional>

struct AlarmState;

// Decides at each clock tick whether an alarm is due in the present minute and raises it until
// it is acknowledged. The key holds the date as well as the time, so an alarm acknowledged
// today is raised again tomorrow.
//
// A tick that finds the wall clock moved forward past whole minutes since the previous tick (a
// sleeping machine, the clock set forward) raises the latest alarm of the skipped minutes once:
// like an on-time alarm when it is at most five minutes late, else silently as a missed one.
class AlarmScheduler
{
public:
    explicit AlarmScheduler(AlarmState &state) : m_state(state) {}

    // Shows the alert for one alarm (time field, message).
    std::function<void(const QString &time, const QString &message)> ShowAlarmAlert;
    // Shows, without sound, the alert for an alarm whose minute went by unseen long ago.
    std::function<void(const QString &time, const QString &message)> ShowMissedAlarmAlert;

    void CheckAlarms(const QDateTime &now);

private:
    void rememberAcknowledgement(const QDate &today);
    // Makes `key` the scheduler's present alarm; true when it is to be shown.
    bool arm(const QString &key);

    AlarmState &m_state;
    QDateTime m_previousTick;
    // Keys acknowledged today and yesterday. Keys only grow while the clock runs forward; after it
    // is set back, a minute comes round again, and what was answered then stays quiet.
    QSet<QString> m_acknowledged;
    QDate m_prunedOn;
};
