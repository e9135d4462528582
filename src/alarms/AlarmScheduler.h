#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Decides at each clock tick whether an alarm is due in the present minute and raises it until
// it is acknowledged. The key holds the date as well as the time, so an alarm acknowledged
// today is raised again tomorrow.
class AlarmScheduler
{
public:
    // Every alarm as a line "HH:MM!message" ending in CR LF.
    QString AlarmTable;
    bool AlarmAcknowledged = false;
    QString LastAlarmKey;

    // Shows the alert for one alarm (time field, message).
    std::function<void(const QString &time, const QString &message)> ShowAlarmAlert;

    void CheckAlarms(const QDateTime &now);
};
