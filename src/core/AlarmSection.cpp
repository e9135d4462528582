#include "core/AlarmSection.h"

#include "core/AppContext.h"
#include "core/SettingsStore.h"

#include <QHash>
#include <QUrl>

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

QStringList valuesOf(const QList<Alarm> &alarms)
{
    QStringList out;
    out.reserve(alarms.size());
    for (const Alarm &alarm : alarms)
        out.append(alarm.value());
    return out;
}

// An alarm's whole identity in one text (its properties entry, empty properties included), so
// that lists of typed alarms merge by the rule of the alarm lists.
QString fullText(const Alarm &alarm)
{
    return alarmPropertiesText(alarm) + QLatin1Char('!') + alarm.value();
}

Alarm fromFullText(const QString &text)
{
    const qsizetype bang = text.indexOf(QLatin1Char('!'));
    Alarm alarm = Alarm::fromValue(text.mid(bang + 1));
    applyAlarmProperties(alarm, QStringView(text).left(bang));
    return alarm;
}

QStringList fullTexts(const QList<Alarm> &alarms)
{
    QStringList out;
    out.reserve(alarms.size());
    for (const Alarm &alarm : alarms)
        out.append(fullText(alarm));
    return out;
}

// A section of dense numbered values, merged with a change on disk as a list.
SettingsStore::SectionMerge listMerge()
{
    return [](const SettingsStore::Entries &base, const SettingsStore::Entries &mine,
              const SettingsStore::Entries &disk) {
        return numbered(mergeAlarmLists(denseValues(base), denseValues(mine), denseValues(disk)));
    };
}

QStringList readDense(const SettingsStore &store, const char *section)
{
    QStringList values;
    for (int number = 1;; ++number) {
        const QString value =
            store.read(QLatin1String(section), QString::number(number), QString());
        if (value.trimmed().isEmpty())
            break;
        values.append(value);
    }
    return values;
}

// `texts` merged as `mine` against `base` onto `now`, each a list of typed alarms.
QList<Alarm> mergeAlarms(const QList<Alarm> &base, const QList<Alarm> &mine,
                         const QList<Alarm> &now)
{
    QList<Alarm> merged;
    for (const QString &text : mergeAlarmLists(fullTexts(base), fullTexts(mine), fullTexts(now)))
        merged.append(fromFullText(text));
    return merged;
}

} // namespace

QStringList readAlarmValues(const SettingsStore &store)
{
    return readDense(store, kAlarmsSection);
}

QList<Alarm> readAlarms(const SettingsStore &store)
{
    return alarmsWithProperties(readAlarmValues(store), readDense(store, kAlarmPropertiesSection));
}

bool writeAlarms(SettingsStore &store, const QList<Alarm> &alarms)
{
    // A file changed on disk since the last read or write takes the program's change as a
    // change of the list, not of numbered keys: numbers shift with every deletion.
    return store.replaceSections(
        {{QLatin1String(kAlarmsSection), numbered(valuesOf(alarms)), listMerge()},
         {QLatin1String(kAlarmPropertiesSection), numbered(alarmPropertyEntries(alarms)),
          listMerge()}});
}

bool writeAlarms(SettingsStore &store, const QList<Alarm> &mine, const QList<Alarm> &since)
{
    store.refresh();
    return writeAlarms(store, mergeAlarms(since, mine, readAlarms(store)));
}

bool changeStoredAlarms(SettingsStore &store,
                        const std::function<bool(QList<Alarm> &alarms)> &change)
{
    store.refresh();
    QList<Alarm> alarms = readAlarms(store);
    return change(alarms) && writeAlarms(store, alarms);
}

bool writeAlarmValues(SettingsStore &store, const QStringList &values)
{
    // Not refreshed first: a change made on disk meanwhile is merged by the write, as a change
    // of the list.
    const QList<Alarm> now = readAlarms(store);
    return writeAlarms(store, alarmsWithProperties(values, alarmPropertyEntries(now)));
}

bool writeAlarmValues(SettingsStore &store, const QStringList &values, const QStringList &since)
{
    store.refresh();
    const QList<Alarm> now = readAlarms(store);
    const QStringList entries = alarmPropertyEntries(now);
    const QList<Alarm> base = alarmsWithProperties(since, entries);
    QList<Alarm> mine = alarmsWithProperties(values, entries);
    if (mine.size() == base.size())
        for (qsizetype i = 0; i < mine.size(); ++i)
            if (values.at(i) != since.at(i)) {
                Alarm carried = base.at(i);
                carried.time = mine.at(i).time;
                carried.message = mine.at(i).message;
                carried.snoozeUntil = QDateTime();
                mine[i] = carried;
            }
    return writeAlarms(store, mergeAlarms(base, mine, now));
}

QString alarmPropertiesText(const Alarm &alarm)
{
    QStringList parts;
    if (alarm.days != AlarmDays::everyDay())
        parts.append(QLatin1String("days=") + alarm.days.toText());
    if (!alarm.on)
        parts.append(QStringLiteral("off"));
    if (alarm.snoozeUntil.isValid())
        parts.append(QLatin1String("snooze=") +
                     alarm.snoozeUntil.toOffsetFromUtc(alarm.snoozeUntil.offsetFromUtc())
                         .toString(Qt::ISODate));
    // Percent-encoded: a path may hold ";" and "!", which separate the entry's parts.
    if (!alarm.sound.isEmpty())
        parts.append(QLatin1String("sound=") +
                     QString::fromLatin1(QUrl::toPercentEncoding(alarm.sound)));
    return parts.join(QLatin1Char(';'));
}

void applyAlarmProperties(Alarm &alarm, QStringView text)
{
    for (const QStringView part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QStringView name = (eq < 0 ? part : part.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : part.mid(eq + 1).trimmed().toString();
        if (name == QLatin1String("days")) {
            if (const auto days = AlarmDays::fromText(value))
                alarm.days = *days;
        } else if (name == QLatin1String("off")) {
            alarm.on = false;
        } else if (name == QLatin1String("snooze")) {
            const QDateTime until = QDateTime::fromString(value, Qt::ISODate);
            if (until.isValid())
                alarm.snoozeUntil = until.toLocalTime();
        } else if (name == QLatin1String("sound")) {
            alarm.sound = QUrl::fromPercentEncoding(value.toUtf8());
        }
    }
}

QStringList alarmPropertyEntries(const QList<Alarm> &alarms)
{
    QHash<QString, int> count;
    for (const Alarm &alarm : alarms)
        ++count[alarm.value()];
    QStringList entries;
    for (const Alarm &alarm : alarms) {
        const QString properties = alarmPropertiesText(alarm);
        if (!properties.isEmpty() || count.value(alarm.value()) > 1)
            entries.append(properties + QLatin1Char('!') + alarm.value());
    }
    return entries;
}

QList<Alarm> alarmsWithProperties(const QStringList &values, const QStringList &entries)
{
    // Each value's entries in order; the n-th alarm of a value takes the n-th of them.
    QHash<QString, QStringList> byValue;
    for (const QString &entry : entries) {
        const qsizetype bang = entry.indexOf(QLatin1Char('!'));
        if (bang >= 0)
            byValue[entry.mid(bang + 1)].append(entry.left(bang));
    }
    QHash<QString, int> taken;
    QList<Alarm> alarms;
    alarms.reserve(values.size());
    for (const QString &value : values) {
        Alarm alarm = Alarm::fromValue(value);
        const QStringList &mine = byValue[value];
        const int n = taken[value]++;
        if (n < mine.size())
            applyAlarmProperties(alarm, mine.at(n));
        alarms.append(alarm);
    }
    return alarms;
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
    alarms.items = readAlarms(store);
    QStringList values = valuesOf(alarms.items);
    alarms.AlarmTable = buildAlarmTable(values);
    return values;
}
