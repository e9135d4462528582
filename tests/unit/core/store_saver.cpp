// Saves the settings and the alarms over and over, generation after generation, starting after
// the generation the store holds, and reports each save once it has returned: "S n" for the
// settings, "A n" for the alarms. tst_StoreCrashSafety kills it at random moments.
#include "SaverGenerations.h"
#include "core/AlarmSection.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_saver STORE_FILE\n");
        return 2;
    }
    SettingsStore store(QString::fromLocal8Bit(argv[1]));
    AppContext app(store, QStringLiteral("/nonexistent"));
    LoadSettings(app);
    // Keys late in the section, stored as the opposite of their defaults.
    app.settings.PlaySound = false;
    app.settings.EnableHealthHelp = false;
    for (int n = std::max(savergen::generationOf(app.settings.BkPic), 0) + 1;; ++n) {
        app.settings.BkPic = savergen::picture(n);
        app.settings.HowTM = qint16(n % 256);
        if (!SaveSettings(app))
            return 1;
        std::printf("S %d\n", n);
        std::fflush(stdout);
        if (!writeAlarmValues(store, savergen::alarms(n)))
            return 1;
        std::printf("A %d\n", n);
        std::fflush(stdout);
    }
}
