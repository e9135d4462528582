#include "core/AlarmSection.h"

#include "core/AppContext.h"
#include "core/SettingsStore.h"

#include <QHash>

#include <algorithm>

namespace {

// The table's values in a section's entries, by the same rule as a read from the store.
QStringList denseValues(const SettingsStore::Entries &entries)
{
    QHash<QString, QString> byName;
    for (const auto &[key, value] : entries)
        byName.insert(key.toCaseFolded(), value);
    QStringList values;
    for (int number = 1;; ++number) {
        const QString value = byName.value(QString::number(number));
        if (value.trimmed().isEmpty())
            break;
        values.append(value);
    }
    return values;
}

SettingsStore::Entries numbered(const QStringList &values)
{
    SettingsStore::Entries entries;
    entries.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        entries.append({QString::number(i + 1), values.at(i)});
    return entries;
}

} // namespace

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
    // A file changed on disk since the last read or write takes the program's change as a
    // change of the list, not of numbered keys: numbers shift with every deletion.
    const auto merge = [](const SettingsStore::Entries &base, const SettingsStore::Entries &mine,
                          const SettingsStore::Entries &disk) {
        return numbered(mergeAlarmLists(denseValues(base), denseValues(mine), denseValues(disk)));
    };
    return store.replaceSection(QLatin1String(kAlarmsSection), numbered(values), merge);
}

bool writeAlarmValues(SettingsStore &store, const QStringList &values, const QStringList &since)
{
    store.refresh();
    return writeAlarmValues(store, mergeAlarmLists(since, values, readAlarmValues(store)));
}

QStringList mergeAlarmLists(const QStringList &base, const QStringList &mine,
                            const QStringList &now)
{
    if (now == base)
        return mine;
    // Positive: the program removed that many alarms of this text; negative: it added them.
    QHash<QString, int> change;
    for (const QString &value : base)
        ++change[value];
    for (const QString &value : mine)
        --change[value];

    QStringList merged = now;
    for (auto it = change.cbegin(); it != change.cend(); ++it)
        for (int n = 0; n < it.value(); ++n)
            merged.removeOne(it.key());
    for (const QString &value : mine) {
        int &added = change[value];
        // The same alarm added by hand as well is kept once.
        if (added < 0 && !merged.contains(value))
            merged.append(value);
        added = std::min(added + 1, 0);
    }
    return merged;
}

QString buildAlarmTable(const QStringList &values)
{
    QString table;
    for (const QString &value : values)
        table += value + QLatin1String("\r\n");
    return table;
}

QStringList reloadAlarmTable(const SettingsStore &store, AlarmState &alarms)
{
    QStringList values = readAlarmValues(store);
    alarms.AlarmTable = buildAlarmTable(values);
    return values;
}
