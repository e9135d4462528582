#include "alarms/AlarmScheduler.h"

#include "core/AppContext.h"

#include <QStringView>

void AlarmScheduler::CheckAlarms(const QDateTime &now)
{
    const QString time = now.time().toString(QStringLiteral("HH:mm"));
    const QStringView table(m_state.AlarmTable);
    qsizetype start = 0;
    while (start < table.size()) {
        qsizetype end = table.indexOf(QLatin1String("\r\n"), start);
        if (end < 0)
            end = table.size();
        const QStringView line = table.mid(start, end - start);
        start = end + 2;

        const qsizetype bang = line.indexOf(QLatin1Char('!'));
        if (bang < 0 || line.left(bang) != time)
            continue; // a line without "!" has no time field and matches nothing

        const QString key = now.date().toString(Qt::ISODate) + QLatin1Char(' ') + time;
        if (key != m_state.LastAlarmKey) {
            m_state.AlarmAcknowledged = false;
            m_state.LastAlarmKey = key;
        }
        if (!m_state.AlarmAcknowledged && ShowAlarmAlert)
            ShowAlarmAlert(time, line.mid(bang + 1).toString());
        return;
    }
}
