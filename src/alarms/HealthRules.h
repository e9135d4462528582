#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

// The rules of the health alerts, applied at each tick of the health timer. The uptime rule
// goes first; both share LastHealthHour, so there is at most one health alert in a clock hour.
class HealthRules
{
    Q_DECLARE_TR_FUNCTIONS(HealthRules)

public:
    static constexpr qint64 UptimeLimitMs = 3 * 3600 * 1000;

    struct Alert
    {
        QString title;
        QString message;
        bool operator==(const Alert &) const = default;
    };

    // The alert due at this tick, if any; LastHealthHour takes the hour of an alert given.
    std::optional<Alert> check(bool enabled, const QTime &now, qint64 uptimeMs);

    // Milliseconds from `now` to the next moment at which check() can give an alert that it
    // cannot give now: the next whole hour of the wall clock, or the moment the uptime reaches
    // the limit if that comes first. Between the two nothing that the rules read changes. -1
    // while the alerts are off: nothing is due until the setting changes.
    static qint64 msToNextCheck(bool enabled, const QDateTime &now, qint64 uptimeMs);

    // The hour (0 … 23) of the last health alert. It starts at 0, so a run that begins in the
    // hour after midnight gives its first night alert at 1:00.
    int LastHealthHour = 0;
};
