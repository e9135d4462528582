#include "alarms/AlarmScheduler.h"

#include "alarms/AlarmLines.h"
#include "core/AppContext.h"

void AlarmScheduler::CheckAlarms(const QDateTime &now)
{
    const QString time = now.time().toString(QStringLiteral("HH:mm"));
    const std::optional<QStringView> message = alarmlines::findMessage(m_state.AlarmTable, time);
    if (!message)
        return;

    const QString key = now.date().toString(Qt::ISODate) + QLatin1Char(' ') + time;
    if (key != m_state.LastAlarmKey) {
        m_state.AlarmAcknowledged = false;
        m_state.LastAlarmKey = key;
    }
    if (!m_state.AlarmAcknowledged && ShowAlarmAlert)
        ShowAlarmAlert(time, message->toString());
}
