#pragma once

#include <QString>
#include <QTemporaryDir>

// Points HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR at a fresh temporary folder for its
// lifetime, so the settings store, the autostart folder and the lock file are the test's own.
class TempHome
{
public:
    TempHome();
    ~TempHome();

    QString path() const { return m_dir.path(); }
    QString configHome() const { return m_dir.path() + QLatin1String("/config"); }
    QString runtimeDir() const { return m_dir.path() + QLatin1String("/runtime"); }
    // The settings file of the program under this home.
    QString settingsFile() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldConfig, m_oldRuntime;
};
