#pragma once

#include <QList>
#include <QPair>
#include <QString>

class AppContext;
class SettingsStore;

// The settings record, one field per key of the Settings section. Before the first load every
// field is false, 0 or empty; a stored text that does not convert leaves the field as it is.
struct AppSettings
{
    bool canmove = false;
    bool ontop = false;
    qint32 frmtop = 0;  // twips
    qint32 frmleft = 0; // twips
    qint32 Hline = 0;   // colours 0x00BBGGRR
    qint32 Mline = 0;
    qint32 Sline = 0;
    qint32 Ks = 0;
    qint16 HowTM = 0; // alpha 0..255
    QString BkPic;
    bool AutoRun = false;
    QString SoundFile;
    bool PlaySound = false;
    bool EnableHealthHelp = false;

    bool operator==(const AppSettings &) const = default;
};

inline constexpr char kApplicationName[] = "Tolvane";
inline constexpr char kSettingsSection[] = "Settings";

// Reads the alarms into the alarm table, then the Settings keys into the record, then opens the
// sound channel with the sound file.
void LoadSettings(AppContext &app);
// Writes every field in one atomic write, with `more` keys of the Settings section that the
// record does not hold; frmtop and frmleft take the clock window's present place. The record's
// own frmtop and frmleft are left as they are. Returns false, leaving the stored file as it was,
// when the store cannot be written.
bool SaveSettings(AppContext &app, const QList<QPair<QString, QString>> &more = {});

// The minutes a snooze puts an alarm off by: SnoozeMinutes of the Settings section, kept beside
// the record so that a store nobody set it in stays as it was. Read where it is used, so a value
// edited in the file counts from the next snooze.
inline constexpr char kSnoozeMinutesKey[] = "SnoozeMinutes";
int storedSnoozeMinutes(const SettingsStore &store);
