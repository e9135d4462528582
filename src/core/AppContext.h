#pragma once

#include "core/Alarm.h"
#include "core/AppSettings.h"
#include "core/SoundChannel.h"

#include <QPoint>
#include <QString>

#include <functional>

class SettingsStore;

// The alarm data every part of the program shares: the in-memory alarm table and the
// scheduler's memory of the alarm it raised last.
struct AlarmState
{
    // Every alarm as a line "HH:MM!message" ending in CR LF, in stored order.
    QString AlarmTable;
    // The same alarms with their properties, in the same order; rebuilt with AlarmTable.
    QList<Alarm> items;
    // Set by a click on the clock, a right-click on the tray icon and the closing of an alert:
    // the alarm of the present minute is not raised again.
    bool AlarmAcknowledged = false;
    // The date and minute of the alarm raised last; a new key re-arms the acknowledgement.
    QString LastAlarmKey;
};

// The data the whole program shares for the whole run: the settings record and its store, the
// sound channel, and the alarm table with the scheduler's state.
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
    AlarmState alarms;
    // The clock window's present top-left in twips, for the save; unset, the record's own
    // frmleft/frmtop are written.
    std::function<QPoint()> clockPosition;
};
