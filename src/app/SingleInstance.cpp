#include "app/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString &lockPath)
    : m_lock(std::make_unique<QLockFile>(lockPath))
{
    // The lock is held for the whole run, so its age says nothing; only a lock whose owner has
    // died counts as stale.
    m_lock->setStaleLockTime(0);
}

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QLatin1String("/tolvane.lock");
}

SingleInstance::Outcome SingleInstance::acquire()
{
    QDir().mkpath(QFileInfo(m_lock->fileName()).absolutePath());
    if (m_lock->tryLock(0))
        return Outcome::Acquired;
    // Only a lock file that exists and names a live process means another copy; any other
    // failure says nothing about other copies.
    return m_lock->error() == QLockFile::LockFailedError ? Outcome::AnotherCopyRuns
                                                         : Outcome::LockUnavailable;
}

QString SingleInstance::problem() const
{
    switch (m_lock->error()) {
    case QLockFile::PermissionError:
        return QStringLiteral("no permission to create the lock file %1").arg(m_lock->fileName());
    case QLockFile::UnknownError:
        return QStringLiteral("the lock file %1 cannot be created or written (is its folder "
                              "missing or full?)")
            .arg(m_lock->fileName());
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
        break;
    }
    return QString();
}
