/*
 * Saves three environment variables, points them into a temporary folder for the object's
 * lifetime, and puts the saved values back when it is destroyed. QTemporaryDir removes the folder
 * itself.
 */
#include "TempHome.h"

#include "core/AppSettings.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

TempHome::TempHome()
    : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
      m_oldRuntime(qgetenv("XDG_RUNTIME_DIR"))
{
    QDir().mkpath(configHome());
    QDir().mkpath(runtimeDir());
    // Owner-only access, as the XDG rules ask of the runtime folder.
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", m_dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtimeDir().toLocal8Bit());
}

TempHome::~TempHome()
{
    qputenv("HOME", m_oldHome);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
}

QString TempHome::settingsFile() const
{
    // Resolved from the environment set in the constructor, so it names a file under this home
    // only while the home lives.
    return SettingsStore::defaultPath(QString::fromLatin1(kApplicationName));
}
