#include "alarms/AlarmScheduler.h"

#include "alarms/MissedAlarm.h"
#include "core/AppContext.h"

#include <utility>

namespace {

// The message as the alert shows it: up to the first CR, as a line of the alarm table ends.
QString shownMessage(const Alarm &alarm)
{
    return alarm.message.left(alarm.message.indexOf(QLatin1Char('\r')));
}

QString alarmKey(const QDateTime &minute)
{
    return minute.date().toString(Qt::ISODate) + QLatin1Char(' ') +
           minute.time().toString(QStringLiteral("HH:mm"));
}

} // namespace

void AlarmScheduler::CheckAlarms(const QDateTime &now)
{
    rememberAcknowledgement(now.date());

    // The alarm raised in this minute stays the minute's, even if raising it switched it off.
    const QString key = alarmKey(minuteStart(now));
    std::optional<Alarm> due;
    if (m_ringing && m_ringingKey == key)
        due = m_ringing;
    if (!due)
        if (const Alarm *ringing = firstRingingAlarm(m_state.items, now))
            due = *ringing;
    const QDateTime previousTick = std::exchange(m_previousTick, now);
    bool fresh = false;

    // An alarm of the present minute takes the one alert window at once, so a skipped one
    // before it would only flash by.
    if (!due) {
        const std::optional<MissedAlarm> missed = findMissedAlarm(previousTick, now, m_state.items);
        if (!missed || !arm(alarmKey(missed->due), &fresh))
            return;
        if (fresh)
            raised(missed->alarm, m_state.LastAlarmKey);
        if (!missed->late && ShowAlarmAlert)
            ShowAlarmAlert(missed->alarm.time, shownMessage(missed->alarm));
        else if (missed->late && ShowMissedAlarmAlert)
            ShowMissedAlarmAlert(missed->alarm.time, shownMessage(missed->alarm));
        return;
    }

    if (!arm(key, &fresh))
        return;
    if (fresh) {
        const QList<Alarm> others = snoozesMetInTheMinute(*due, now);
        raised(*due, key);
        // One alert a minute: the other alarm would be lost with the minute, so it comes in the
        // next.
        const QDateTime next = minuteStart(now).addSecs(60);
        for (const Alarm &other : others) {
            Alarm later = other;
            later.snoozeUntil = next;
            changeAlarm(other, later);
        }
    }
    if (ShowAlarmAlert)
        ShowAlarmAlert(due->time, shownMessage(*due));
}

bool AlarmScheduler::snooze(const QDateTime &now, int minutes)
{
    if (!m_ringing)
        return false;
    const Alarm was = *std::exchange(m_ringing, std::nullopt);
    m_state.AlarmAcknowledged = true;
    // The alarm as the table holds it now: raising it may have switched it off meanwhile.
    for (const Alarm &alarm : std::as_const(m_state.items))
        if (alarm.value() == was.value() && alarm.days == was.days) {
            Alarm put = alarm;
            put.snoozeUntil = snoozeUntil(now, minutes);
            changeAlarm(alarm, put);
            break;
        }
    return true;
}

bool AlarmScheduler::dismiss()
{
    if (!m_ringing)
        return false;
    m_ringing.reset();
    m_state.AlarmAcknowledged = true;
    return true;
}

QList<Alarm> AlarmScheduler::snoozesMetInTheMinute(const Alarm &due, const QDateTime &now) const
{
    const QDateTime minute = minuteStart(now);
    const auto snoozedToNow = [&](const Alarm &alarm) {
        return alarm.snoozeUntil.isValid() && minuteStart(alarm.snoozeUntil) == minute;
    };
    const bool dueSnoozed = snoozedToNow(due);
    QList<Alarm> others;
    bool dueSeen = false;
    for (const Alarm &alarm : std::as_const(m_state.items)) {
        if (!dueSeen && alarm == due)
            dueSeen = true;
        else if ((dueSnoozed || snoozedToNow(alarm)) && alarm.ringsInMinute(now))
            others.append(alarm);
    }
    return others;
}

void AlarmScheduler::raised(const Alarm &alarm, const QString &key)
{
    m_ringing = alarm;
    m_ringingKey = key;
    Alarm after = alarm;
    after.snoozeUntil = QDateTime();
    if (alarm.days.kind == AlarmDays::Kind::Once)
        after.on = false;
    if (after != alarm)
        changeAlarm(alarm, after);
}

void AlarmScheduler::changeAlarm(Alarm was, Alarm now)
{
    const qsizetype at = m_state.items.indexOf(was);
    if (at >= 0)
        m_state.items[at] = now;
    if (storeAlarm)
        storeAlarm(was, now);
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

bool AlarmScheduler::arm(const QString &key, bool *fresh)
{
    *fresh = key != m_state.LastAlarmKey;
    if (*fresh) {
        m_state.LastAlarmKey = key;
        m_state.AlarmAcknowledged = m_acknowledged.contains(key);
        *fresh = !m_state.AlarmAcknowledged;
    }
    return !m_state.AlarmAcknowledged;
}
