#include "core/AppSettings.h"

#include "core/AlarmSection.h"
#include "core/AppContext.h"
#include "core/SettingsCodec.h"
#include "core/SettingsStore.h"

#include <variant>

namespace {

using Field = std::variant<bool AppSettings::*, qint16 AppSettings::*, qint32 AppSettings::*,
                           QString AppSettings::*>;

// One key of the Settings section. Keys match without regard to letter case, so "AutoRun" is
// also the key read as "autorun".
struct SettingKey
{
    const char *name;
    Field field;
    // The text handed to the store as the default of a read; nullptr for none, so that an absent
    // key fails to convert and the field keeps its value.
    const char *defaultText;
    // The default is a file under the program folder.
    bool defaultInProgramFolder = false;
};

// In the order of the save, which is the order of a newly written section.
const SettingKey kSettingKeys[] = {
    {"canmove", &AppSettings::canmove, "True"},
    {"ontop", &AppSettings::ontop, "True"},
    {"frmtop", &AppSettings::frmtop, nullptr},
    {"frmleft", &AppSettings::frmleft, nullptr},
    {"Hline", &AppSettings::Hline, "16777215"},
    {"Mline", &AppSettings::Mline, "16777215"},
    {"Sline", &AppSettings::Sline, "16777215"},
    {"Ks", &AppSettings::Ks, "16777215"},
    {"HowTM", &AppSettings::HowTM, "255"},
    {"BkPic", &AppSettings::BkPic, ""},
    {"AutoRun", &AppSettings::AutoRun, "False"},
    {"SoundFile", &AppSettings::SoundFile, "/sounds/msg.wav", true},
    {"PlaySound", &AppSettings::PlaySound, "True"},
    {"EnableHealthHelp", &AppSettings::EnableHealthHelp, "True"},
};

template <typename T> struct Converter;
template <> struct Converter<bool>
{
    static std::optional<bool> read(const QString &t) { return SettingsCodec::toBool(t); }
    static QString write(bool v) { return SettingsCodec::fromBool(v); }
};
template <> struct Converter<qint16>
{
    static std::optional<qint16> read(const QString &t) { return SettingsCodec::toInt16(t); }
    static QString write(qint16 v) { return QString::number(v); }
};
template <> struct Converter<qint32>
{
    static std::optional<qint32> read(const QString &t) { return SettingsCodec::toInt32(t); }
    static QString write(qint32 v) { return QString::number(v); }
};
template <> struct Converter<QString>
{
    static std::optional<QString> read(const QString &t) { return t; }
    static QString write(const QString &v) { return v; }
};

} // namespace

void LoadSettings(AppContext &app)
{
    // A reload reads what was edited in the file by hand meanwhile as well.
    app.store.refresh();
    reloadAlarmTable(app.store, app.alarms);

    const QString section = QLatin1String(kSettingsSection);
    for (const SettingKey &key : kSettingKeys) {
        QString defaultText = QString::fromUtf8(key.defaultText);
        if (key.defaultInProgramFolder)
            defaultText.prepend(app.programFolder);
        const QString text = app.store.read(section, QLatin1String(key.name), defaultText);
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(app.settings.*member)>;
                if (const auto value = Converter<T>::read(text))
                    app.settings.*member = *value;
            },
            key.field);
    }

    app.sound.close();
    // Checked when first used: the sound stack stays unloaded until a sound plays.
    app.sound.openUnchecked(app.settings.SoundFile);
}

bool SaveSettings(AppContext &app, const QList<QPair<QString, QString>> &more)
{
    AppSettings stored = app.settings;
    if (app.clockPosition) {
        const QPoint place = app.clockPosition();
        stored.frmleft = place.x();
        stored.frmtop = place.y();
    }
    SettingsStore::Entries values;
    for (const SettingKey &key : kSettingKeys) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(stored.*member)>;
                values.append({QLatin1String(key.name), Converter<T>::write(stored.*member)});
            },
            key.field);
    }
    values.append(more);
    // One atomic write: a failure leaves the whole previous file in place.
    return app.store.write(QLatin1String(kSettingsSection), values);
}

int storedSnoozeMinutes(const SettingsStore &store)
{
    return snoozeMinutesFrom(
        store.read(QLatin1String(kSettingsSection), QLatin1String(kSnoozeMinutesKey)));
}
