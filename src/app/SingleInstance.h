#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// "Is a previous copy running": a lock file in the user's runtime folder, held for the whole
// run. A lock left behind by a copy that crashed is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &lockPath = defaultLockPath());
    // True when this copy now holds the lock; false when another running copy holds it.
    bool acquire();

    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> m_lock;
};
