#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

struct AlarmState;

// Decides at each clock tick whether an alarm is due in the present minute and raises it until
// it is acknowledged. The key holds the date as well as the time, so an alarm acknowledged
// today is raised again tomorrow.
class AlarmScheduler
{
public:
    explicit AlarmScheduler(AlarmState &state) : m_state(state) {}

    // Shows the alert for one alarm (time field, message).
    std::function<void(const QString &time, const QString &message)> ShowAlarmAlert;

    void CheckAlarms(const QDateTime &now);

private:
    AlarmState &m_state;
};
