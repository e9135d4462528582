#include "core/AlarmSection.h"

#include "core/SettingsStore.h"

QStringList readAlarmValues(const SettingsStore &store)
{
    QStringList values;
    for (int number = 1;; ++number) {
        const QString value =
            store.read(QLatin1String(kAlarmsSection), QString::number(number), QString());
        if (value.trimmed().isEmpty())
            break;
        values.append(value);
    }
    return values;
}

bool writeAlarmValues(SettingsStore &store, const QStringList &values)
{
    SettingsStore::Entries entries;
    entries.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        entries.append({QString::number(i + 1), values.at(i)});
    return store.replaceSection(QLatin1String(kAlarmsSection), entries);
}

QString buildAlarmTable(const QStringList &values)
{
    QString table;
    for (const QString &value : values)
        table += value + QLatin1String("\r\n");
    return table;
}
