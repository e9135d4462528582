#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

// The rules of the health alerts, applied at each tick of the health timer. The rule of long work
// goes first; both share LastHealthHour, so there is at most one health alert in a clock hour.
// An alert that falls due while the person is not to be disturbed (a full-screen window,
// do-not-disturb) or cannot see it (locked, screen saver) waits, the latest due replacing an older
// one, and comes once that ends.
class HealthRules
{
    Q_DECLARE_TR_FUNCTIONS(HealthRules)

public:
    // Continuous work from which the work alert comes, once per clock hour.
    static constexpr qint64 WorkLimitMs = 3 * 3600 * 1000;
    // A pause of at least this long (locked, screen saver, or no input) is a break.
    static constexpr qint64 BreakMs = 10 * 60 * 1000;

    enum class Kind
    {
        Work,
        Night,
    };
    struct Alert
    {
        QString title;
        QString message;
        Kind kind = Kind::Night;
        bool operator==(const Alert &) const = default;
    };

    // What is known of the person's work, in milliseconds of uptime (the time since the system
    // started, its sleep included).
    struct Work
    {
        // The latest of the system's start (or of the program's, when the system had slept
        // before: its resume is unknown), the last resume, and the end of the last break.
        qint64 sinceMs = 0;
        // The start of the present pause (the last input before a lock, or before a stretch
        // without input); -1 while the person works.
        qint64 awaySinceMs = -1;

        // The person was last seen at `atMs` and is away now: the earliest such moment counts.
        void away(qint64 atMs);
        // The person is back at `atMs`: a pause of BreakMs or more was a break.
        void back(qint64 atMs);
        // The system resumed from suspend or hibernation at `atMs`.
        void resumed(qint64 atMs);
        bool operator==(const Work &) const = default;
    };

    // Milliseconds of continuous work at `uptimeMs`: since Work::sinceMs, and none while a pause
    // of BreakMs or more goes on.
    static qint64 continuousWorkMs(qint64 uptimeMs, const Work &work);

    // The alert to show at this tick, if any. One that falls due while `mayShow` is false waits
    // instead (LastHealthHour takes its hour all the same); when `mayShow` is true again the one
    // waiting comes, unless another is due. A waiting work alert goes when the work it counted
    // has ended (a break, a resume), giving its hour back to the night rule; everything waiting
    // goes when the alerts are switched off.
    std::optional<Alert> check(bool enabled, const QTime &now, qint64 workMs, bool mayShow = true);

    // Milliseconds from `now` to the next moment at which check() can give an alert that it
    // cannot give now: the next whole hour of the wall clock, or the moment the work reaches
    // the limit if that comes first. Between the two nothing that the rules read changes unless
    // the person comes or goes, which applies the rules anew. -1 while the alerts are off:
    // nothing is due until the setting changes.
    static qint64 msToNextCheck(bool enabled, const QDateTime &now, qint64 workMs);

    // The hour (0 … 23) of the last health alert. It starts at 0, so a run that begins in the
    // hour after midnight gives its first night alert at 1:00.
    int LastHealthHour = 0;
    // The alert that fell due while it could not be shown; the latest only.
    std::optional<Alert> waiting;

private:
    std::optional<Alert> due(const QTime &now, qint64 workMs);

    // LastHealthHour as it was before the waiting alert took its hour: a work alert dropped
    // gives the hour back, so that a night alert may still come in it.
    int m_hourBeforeWaiting = 0;
};
