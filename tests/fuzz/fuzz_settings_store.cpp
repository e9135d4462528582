// The settings store's reading of its file, whatever a person or a damaged disk left in it.
#include "FuzzCheck.h"
#include "core/SettingsCodec.h"
#include "core/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // No path: the store reads and writes no file.
    SettingsStore store{QString()};
    store.parse(fuzzBytes(data, size));

    // Whatever was read is written back as read: a save after loading a hand-edited file must
    // not drop or change a key, so a second load gives the very same file.
    const QByteArray saved = store.serialize();
    SettingsStore again{QString()};
    again.parse(saved);
    fuzzCheck(again.serialize() == saved, "a saved store loads back unchanged");
    // ... and with the same texts, kept bytes included.
    for (const char *section : {"Settings", "Alarms"})
        for (const char *key : {"1", "2", "canmove", "BkPic", "SoundFile"})
            fuzzCheck(again.read(QLatin1String(section), QLatin1String(key)) ==
                          store.read(QLatin1String(section), QLatin1String(key)),
                      "a saved store reads back the same texts");

    // The conversions every Settings key goes through.
    for (const char *key : {"canmove", "frmtop", "HowTM", "Hline", "BkPic", "SoundFile"}) {
        const QString text = store.read(QStringLiteral("Settings"), QLatin1String(key));
        SettingsCodec::toBool(text);
        if (const auto v = SettingsCodec::toInt16(text))
            fuzzCheck(SettingsCodec::toInt32(text) == qint32(*v), "16-bit values read as 32-bit");
        SettingsCodec::leadingNumber(text);
    }
    return 0;
}
