#include "alarms/AlarmScheduler.h"

#include "alarms/AlarmLines.h"
#include "alarms/MissedAlarm.h"
#include "core/AppContext.h"

#include <utility>

namespace {

QString alarmKey(const QDate &date, const QString &time)
{
    return date.toString(Qt::ISODate) + QLatin1Char(' ') + time;
}

} // namespace

void AlarmScheduler::CheckAlarms(const QDateTime &now)
{
    rememberAcknowledgement(now.date());

    const QString time = now.time().toString(QStringLiteral("HH:mm"));
    const std::optional<QStringView> message = alarmlines::findMessage(m_state.AlarmTable, time);
    const QDateTime previousTick = std::exchange(m_previousTick, now);

    // An alarm of the present minute takes the one alert window at once, so a skipped one
    // before it would only flash by.
    if (!message) {
        const std::optional<MissedAlarm> missed =
            findMissedAlarm(previousTick, now, m_state.AlarmTable);
        if (!missed || !arm(alarmKey(missed->due.date(), missed->time)))
            return;
        if (!missed->late && ShowAlarmAlert)
            ShowAlarmAlert(missed->time, missed->message);
        else if (missed->late && ShowMissedAlarmAlert)
            ShowMissedAlarmAlert(missed->time, missed->message);
        return;
    }

    if (arm(alarmKey(now.date(), time)) && ShowAlarmAlert)
        ShowAlarmAlert(time, message->toString());
}

void AlarmScheduler::rememberAcknowledgement(const QDate &today)
{
    // The flag is set between ticks (a click, the tray, a closed alert) and cleared only here, so
    // looking at every tick sees every acknowledgement.
    if (m_state.AlarmAcknowledged && !m_state.LastAlarmKey.isEmpty())
        m_acknowledged.insert(m_state.LastAlarmKey);
    if (m_prunedOn == today)
        return;
    m_prunedOn = today;
    const QString oldest = today.addDays(-1).toString(Qt::ISODate);
    m_acknowledged.removeIf([&](const QString &key) { return key < oldest; });
}

bool AlarmScheduler::arm(const QString &key)
{
    if (key != m_state.LastAlarmKey) {
        m_state.LastAlarmKey = key;
        m_state.AlarmAcknowledged = m_acknowledged.contains(key);
    }
    return !m_state.AlarmAcknowledged;
}
