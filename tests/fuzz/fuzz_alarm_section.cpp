// The Alarms section as the program reads it: the numbered values, their split at the first
// "!", the alarm table the scheduler searches, the properties kept beside them in their own
// section, and the search for a skipped alarm minute.
#include "FuzzCheck.h"
#include "alarms/AlarmLines.h"
#include "alarms/MissedAlarm.h"
#include "core/AlarmSection.h"
#include "core/SettingsStore.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    SettingsStore store{QString()};
    store.parse(fuzzBytes(data, size));
    const QStringList values = readAlarmValues(store);

    for (const QString &value : values) {
        fuzzCheck(!value.trimmed().isEmpty(), "a blank value ends the table");
        const alarmlines::Fields fields = alarmlines::split(value);
        if (value.contains(QLatin1Char('!')))
            fuzzCheck(alarmlines::join(fields.time, fields.message) == value,
                      "a value splits at its first ! and joins back whole");
        else
            fuzzCheck(fields.time.isEmpty() && fields.message == value,
                      "a value without ! is all message");
    }

    const QString table = buildAlarmTable(values);
    for (const QString &value : values) {
        const alarmlines::Fields fields = alarmlines::split(value);
        if (!fields.time.isEmpty() && !fields.time.contains(QLatin1String("\r\n")))
            fuzzCheck(alarmlines::findMessage(table, fields.time).has_value(),
                      "every stored time field is found in the table");
    }

    // The properties never change which alarms there are, and what a save would write for them
    // reads back as the same alarms.
    const QList<Alarm> alarms = readAlarms(store);
    fuzzCheck(alarms.size() == values.size(), "one typed alarm per value");
    for (qsizetype i = 0; i < alarms.size(); ++i)
        fuzzCheck(alarms.at(i).value() == values.at(i), "a typed alarm keeps its value");
    fuzzCheck(alarmsWithProperties(values, alarmPropertyEntries(alarms)) == alarms,
              "the properties written read back the same");

    // A machine that slept a day and a half, and one that slept a minute and a half.
    const QDateTime morning(QDate(2026, 3, 2), QTime(7, 3, 20));
    for (const qint64 slept : {36 * 3600, 90}) {
        if (const auto missed = findMissedAlarm(morning, morning.addSecs(slept), alarms)) {
            fuzzCheck(missed->due > morning && missed->due < morning.addSecs(slept),
                      "a missed alarm lies in the skipped span");
            fuzzCheck(alarms.contains(missed->alarm), "a missed alarm is one of the table's");
        }
    }
    return 0;
}
