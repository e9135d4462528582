/*
 * LoadSettings rebuilds the alarm table, reads each settings key through Reader into app.settings,
 * and then reopens the sound channel on the sound file it just read. SaveSettings gathers the
 * settings and the clock's place into one entry list and hands the whole section to the store in a
 * single write.
 */
#include "app/AppSettings.h"

#include "alarms/AlarmTable.h"
#include "app/AppContext.h"
#include "app/SettingsCodec.h"
#include "app/SettingsStore.h"

namespace {

const QString kTrue = QStringLiteral("True");
const QString kWhite = QStringLiteral("16777215");

// Each read hands the default to the store as text and converts the answer; a failing
// conversion leaves the field alone.
class Reader
{
public:
    explicit Reader(const SettingsStore &store) : m_store(store) {}

    QString text(const char *key, const QString &def) const
    {
        // The default goes through the same conversion as a stored value, so a default that does
        // not convert also leaves the field unchanged.
        return m_store.read(QLatin1String(kSettingsSection), QLatin1String(key), def);
    }
    void boolean(const char *key, const QString &def, bool &field) const
    {
        if (const auto v = SettingsCodec::toBool(text(key, def)))
            field = *v;
    }
    void int16(const char *key, const QString &def, qint16 &field) const
    {
        if (const auto v = SettingsCodec::toInt16(text(key, def)))
            field = *v;
    }
    void int32(const char *key, const QString &def, qint32 &field) const
    {
        if (const auto v = SettingsCodec::toInt32(text(key, def)))
            field = *v;
    }

private:
    const SettingsStore &m_store;
};

} // namespace

void LoadSettings(AppContext &app)
{
    // The alarm table is rebuilt from the store at every load, a reload included, before any
    // setting is read.
    app.alarms.AlarmTable = buildAlarmTable(readAlarmValues(app.store));

    AppSettings &s = app.settings;
    const Reader r(app.store);
    s.BkPic = r.text("BkPic", QString());
    r.boolean("canmove", kTrue, s.canmove);
    r.boolean("ontop", kTrue, s.ontop);
    // No default: an absent place reads as empty text, which fails, so the field keeps its value.
    r.int32("frmtop", QString(), s.frmtop);
    r.int32("frmleft", QString(), s.frmleft);
    r.int32("Hline", kWhite, s.Hline);
    r.int32("Mline", kWhite, s.Mline);
    r.int32("Sline", kWhite, s.Sline);
    r.int32("Ks", kWhite, s.Ks);
    r.int16("HowTM", QStringLiteral("255"), s.HowTM);
    r.boolean("autorun", QStringLiteral("False"), s.AutoRun);
    // The default sound is msg.wav in the sounds folder under the program's folder.
    s.SoundFile = r.text("SoundFile", app.programFolder + QLatin1String("/sounds/msg.wav"));
    r.boolean("PlaySound", kTrue, s.PlaySound);
    r.boolean("EnableHealthHelp", kTrue, s.EnableHealthHelp);

    // Closing before opening makes the channel follow SoundFile even when a reload has changed it.
    app.sound.close();
    app.sound.open(s.SoundFile);
}

bool SaveSettings(AppContext &app)
{
    const AppSettings &s = app.settings;
    // When clockPosition is set, the window's live place is saved instead of the stored fields, so
    // a clock that was dragged is saved where it now stands.
    const QPoint place = app.clockPosition ? app.clockPosition() : QPoint(s.frmleft, s.frmtop);
    using SettingsCodec::fromBool;
    const SettingsStore::Entries values{
        {QStringLiteral("canmove"), fromBool(s.canmove)},
        {QStringLiteral("ontop"), fromBool(s.ontop)},
        {QStringLiteral("frmtop"), QString::number(place.y())},
        {QStringLiteral("frmleft"), QString::number(place.x())},
        {QStringLiteral("Hline"), QString::number(s.Hline)},
        {QStringLiteral("Mline"), QString::number(s.Mline)},
        {QStringLiteral("Sline"), QString::number(s.Sline)},
        {QStringLiteral("Ks"), QString::number(s.Ks)},
        {QStringLiteral("HowTM"), QString::number(s.HowTM)},
        {QStringLiteral("BkPic"), s.BkPic},
        {QStringLiteral("AutoRun"), fromBool(s.AutoRun)},
        {QStringLiteral("SoundFile"), s.SoundFile},
        {QStringLiteral("PlaySound"), fromBool(s.PlaySound)},
        {QStringLiteral("EnableHealthHelp"), fromBool(s.EnableHealthHelp)},
    };
    // One atomic write: a failure leaves the whole previous file in place.
    return app.store.write(QLatin1String(kSettingsSection), values);
}
