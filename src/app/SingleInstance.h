#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// "Is a previous copy running": a lock file in the user's runtime folder, held for the whole
// run. A lock left behind by a copy that crashed is taken over.
class SingleInstance
{
public:
    enum class Outcome
    {
        Acquired,        // this copy holds the lock now
        AnotherCopyRuns, // a running copy holds it
        // The lock file cannot be made or written (a full, read-only or missing runtime folder):
        // whether another copy runs is unknown.
        LockUnavailable,
    };

    explicit SingleInstance(const QString &lockPath = defaultLockPath());
    Outcome acquire();
    // Why the lock could not be taken, for the log; empty unless acquire() said LockUnavailable.
    QString problem() const;

    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> m_lock;
};
