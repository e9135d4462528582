/*
 * Implements the alarm rules: reading and writing the day sets, splitting a stored value into time
 * and message, and deciding in which minute an alarm rings. Each minute comparison goes through
 * minuteStart, which drops the seconds and milliseconds in the time's own zone. ringsInMinute and
 * lastRingBefore both handle the local minutes that a forward clock change skips.
 * firstRingingAlarm filters a list cheaply before asking ringsInMinute.
 */
#include "core/Alarm.h"

#include <QStringList>
#include <QTimeZone>

#include <algorithm>

namespace {

const char *const kDayNames[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// Returns Qt's day number, 1 for "mon" through 7 for "sun", following kDayNames' order; any other
// text, an empty one included, gives nullopt.
std::optional<int> dayNumber(QStringView name)
{
    for (int d = 0; d < 7; ++d)
        if (name.compare(QLatin1String(kDayNames[d]), Qt::CaseInsensitive) == 0)
            return d + 1;
    return std::nullopt;
}

// `date` at `time` in the zone of `like` (the local zone unless `like` has another).
QDateTime at(const QDate &date, const QTime &time, const QDateTime &like)
{
    // Only an explicit time zone is carried over; any other spec, UTC or an offset included, gives
    // local time.
    if (like.timeSpec() == Qt::TimeZone)
        return QDateTime(date, time, like.timeZone());
    return QDateTime(date, time);
}

bool sameMinute(const QDateTime &a, const QDateTime &b)
{
    // An invalid side never matches, so an unset snooze never rings.
    return a.isValid() && b.isValid() &&
           a.toMSecsSinceEpoch() / 60000 == b.toMSecsSinceEpoch() / 60000;
}

} // namespace

bool AlarmDays::includes(const QDate &d) const
{
    switch (kind) {
    case Kind::EveryDay:
        return true;
    case Kind::Weekdays:
        // Shifting moves this date's bit to bit 0: a Wednesday (3) tests bit 2.
        return d.isValid() && (weekdays >> (d.dayOfWeek() - 1)) & 1;
    case Kind::Once:
        return d == date;
    }
    return false;
}

std::optional<AlarmDays> AlarmDays::fromText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("daily"), Qt::CaseInsensitive) == 0)
        return everyDay();
    // A ten-character text with a dash at index 4 is read only as a date. Comparing the date's own
    // ISO text with the input refuses any form that is not written exactly that way.
    if (t.size() == 10 && t.at(4) == QLatin1Char('-')) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid() || d.toString(Qt::ISODate) != t)
            return std::nullopt;
        return once(d);
    }
    // Each comma part is one name or a two-name range; an empty text or an empty part has no day
    // name and is refused.
    quint8 set = 0;
    for (const QString &part : t.split(QLatin1Char(','))) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        const auto first = dayNumber(ends.constFirst().trimmed());
        const auto last = dayNumber(ends.constLast().trimmed());
        if (!first || !last)
            return std::nullopt;
        // A range may wrap round the week's end: "fri-mon" is Friday to Monday.
        for (int d = *first;; d = d % 7 + 1) {
            set |= quint8(1u << (d - 1));
            if (d == *last)
                break;
        }
    }
    // All seven days, however written, become the every-day kind, so "mon-sun" compares equal to
    // "daily".
    return set == kAllWeek ? everyDay() : on(set);
}

std::optional<AlarmDays> AlarmDays::forNewAlarm(const QString &text, const QTime &time,
                                                const QDateTime &now)
{
    if (text.trimmed().compare(QLatin1String("once"), Qt::CaseInsensitive) == 0) {
        const QDate today = now.date();
        // When today's `time` is not later than now, the single ring goes to tomorrow: at 18:00,
        // an alarm for 07:00 gets tomorrow's date.
        return once(at(today, time, now) > now ? today : today.addDays(1));
    }
    std::optional<AlarmDays> days = fromText(text);
    if (days && days->kind == Kind::Once && at(days->date, time, now) <= now)
        return std::nullopt;
    return days;
}

QString AlarmDays::toText() const
{
    switch (kind) {
    case Kind::EveryDay:
        break;
    case Kind::Weekdays: {
        QStringList names;
        for (int d = 0; d < 7; ++d)
            if ((weekdays >> d) & 1)
                names.append(QLatin1String(kDayNames[d]));
        return names.join(QLatin1Char(','));
    }
    case Kind::Once:
        return date.toString(Qt::ISODate);
    }
    return QStringLiteral("daily");
}

QString Alarm::value() const
{
    if (noTimeField)
        return message;
    return time + QLatin1Char('!') + message;
}

Alarm Alarm::fromValue(const QString &value)
{
    Alarm alarm;
    // Only the first '!' splits the value: "07:00!a!b" gives the time "07:00" and the message
    // "a!b".
    const qsizetype bang = value.indexOf(QLatin1Char('!'));
    if (bang < 0) {
        alarm.message = value;
        alarm.noTimeField = true;
    } else {
        alarm.time = value.left(bang);
        alarm.message = value.mid(bang + 1);
    }
    return alarm;
}

std::optional<QTime> Alarm::timeOfDay() const
{
    if (noTimeField)
        return std::nullopt;
    // Only the form the clock's minute takes ("07:05") ever matched a tick.
    const QTime t = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (!t.isValid() || t.toString(QStringLiteral("HH:mm")) != time)
        return std::nullopt;
    return t;
}

bool Alarm::ringsOn(const QDate &date) const
{
    return on && days.includes(date);
}

bool Alarm::ringsInMinute(const QDateTime &now) const
{
    const QDateTime start = minuteStart(now);
    // The snooze is checked before ringsOn, so it rings even on an excluded day or when the alarm
    // is switched off.
    if (sameMinute(snoozeUntil, start))
        return true;
    const std::optional<QTime> t = timeOfDay();
    if (!t || !ringsOn(start.date()))
        return false;
    if (*t == start.time())
        return true;
    // The clocks went forward just before this minute: the local minutes they skipped today
    // never come, and this minute stands for them.
    const QDateTime before = start.addSecs(-60);
    const QTime skippedFrom =
        before.date() == start.date() ? before.time().addSecs(60) : QTime(0, 0);
    // A gap shows when the previous minute plus 60 seconds differs from this minute. If the clocks
    // jump from 02:00 to 03:00, the minute before 03:00 is 01:59, so skippedFrom is 02:00 and an
    // alarm at 02:30 rings at 03:00.
    return before.time().addSecs(60) != start.time() && *t >= skippedFrom && *t < start.time();
}

QDateTime Alarm::lastRingBefore(const QDateTime &before) const
{
    QDateTime latest;
    // A snooze counts only when its minute lies strictly before the minute of `before`.
    if (snoozeUntil.isValid() && minuteStart(snoozeUntil) < minuteStart(before))
        latest = minuteStart(snoozeUntil);
    const std::optional<QTime> t = timeOfDay();
    if (!t)
        return latest;
    // Today and the eight days before it are tried newest first. The first day that gives a due
    // time before the minute of `before` ends the search, since older days can only be earlier.
    for (int back = 0; back <= 8; ++back) {
        const QDate date = before.date().addDays(-back);
        if (!ringsOn(date))
            continue;
        const QDateTime due = at(date, *t, before);
        // A time the clocks skip that day is taken by the first minute after the change.
        if (!due.isValid() || due >= minuteStart(before))
            continue;
        if (!latest.isValid() || due > latest)
            latest = due;
        break;
    }
    return latest;
}

Alarm editedAlarm(const Alarm &current, const Alarm &edited)
{
    Alarm alarm = edited;
    alarm.on = current.on;
    const bool sameRing = edited.time == current.time && edited.days == current.days &&
                          edited.noTimeField == current.noTimeField;
    alarm.snoozeUntil = sameRing ? current.snoozeUntil : QDateTime();
    return alarm;
}

const Alarm *firstRingingAlarm(const QList<Alarm> &alarms, const QDateTime &now)
{
    const QDateTime start = minuteStart(now);
    const QString minute = start.time().toString(QStringLiteral("HH:mm"));
    // The gap is detected as in ringsInMinute; just after one, every alarm must be checked,
    // because one whose time was skipped rings now without matching the minute's text.
    const bool afterGap = start.addSecs(-60).time().addSecs(60) != start.time();
    for (const Alarm &alarm : alarms)
        if ((alarm.time == minute || alarm.snoozeUntil.isValid() || afterGap) &&
            alarm.ringsInMinute(now))
            return &alarm;
    return nullptr;
}

bool alarmsCollide(const Alarm &a, const Alarm &b)
{
    // Only the stored time text is compared, so "7:00" and "07:00" count as different times.
    if (a.time != b.time)
        return false;
    using Kind = AlarmDays::Kind;
    const AlarmDays &x = a.days;
    const AlarmDays &y = b.days;
    if (x.kind == Kind::EveryDay || y.kind == Kind::EveryDay)
        return true;
    if (x.kind == Kind::Once)
        return y.includes(x.date);
    if (y.kind == Kind::Once)
        return x.includes(y.date);
    // Weekday sets collide when their masks share a bit: mon-fri (0x1f) and fri-sun (0x70) share
    // Friday.
    return (x.weekdays & y.weekdays) != 0;
}

QDateTime minuteStart(const QDateTime &t)
{
    if (!t.isValid())
        return t;
    // 07:05:42.300 becomes 07:05:00.000 in the same zone.
    return t.addMSecs(-(t.time().second() * 1000 + t.time().msec()));
}

QDateTime snoozeUntil(const QDateTime &now, int minutes)
{
    // 0 minutes snoozes for one minute and 500 for two hours; counting from the minute's start
    // makes the ring fall on a whole minute.
    return minuteStart(now).addSecs(
        qint64(std::clamp(minutes, kMinSnoozeMinutes, kMaxSnoozeMinutes)) * 60);
}

int snoozeMinutesFrom(const QString &stored)
{
    bool ok = false;
    const int minutes = stored.trimmed().toInt(&ok);
    // Surrounding spaces are accepted; unparsable or out-of-range text such as "0" or "abc" gives
    // the default of 10.
    if (!ok || minutes < kMinSnoozeMinutes || minutes > kMaxSnoozeMinutes)
        return kDefaultSnoozeMinutes;
    return minutes;
}
