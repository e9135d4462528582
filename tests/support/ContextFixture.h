#pragma once

#include "TempHome.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"

#include <memory>

// What a test of the program's parts stands on: a home of its own (TempHome), the settings store
// in it and the shared context over that store. The home is also the program folder (sounds,
// pictures and the character are looked for there) unless another folder is given.
class ContextFixture
{
public:
    explicit ContextFixture(QString programFolder = {});

    // The home's folder.
    QString path() const { return m_home.path(); }
    QString settingsFile() const { return m_home.settingsFile(); }
    SettingsStore &store() { return *m_store; }
    AppContext &app() { return *m_app; }

    // Reads the settings and the alarms from the store into the context.
    AppContext &load();
    // A store and a context made anew from the file, as the next start of the program finds
    // them; not loaded yet.
    AppContext &restart();

private:
    TempHome m_home;
    QString m_programFolder;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<AppContext> m_app;
};
