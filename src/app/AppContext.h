#pragma once

#include "alarms/AlarmScheduler.h"
#include "app/AppSettings.h"
#include "app/SoundChannel.h"

#include <QPoint>
#include <QString>

#include <functional>

class ClockWindow;
class SettingsStore;

// The data the whole program shares for the whole run: the settings record and its store,
// the sound channel, and the alarm table with the scheduler's state.
class AppContext
{
public:
    AppContext(SettingsStore &store, QString programFolder)
        : store(store), programFolder(std::move(programFolder))
    {
    }

    SettingsStore &store;
    const QString programFolder;
    AppSettings settings;
    SoundChannel sound;
    AlarmScheduler alarms;
    // The clock window's present top-left in twips, for the save; unset, the record's own
    // frmleft/frmtop are written.
    std::function<QPoint()> clockPosition;
    // The clock window while it exists; not owned.
    ClockWindow *clock = nullptr;
};
