#include "platform/AutoRunEntry.h"

#include "core/AppIdentity.h"
#include "core/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace platform {

QString autoRunEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/autostart/tolvane.desktop");
}

QString desktopExecValue(const QString &executable)
{
    // Inside a quoted argument ", `, $ and \ take a backslash; % is doubled so that it is not
    // read as a field code. Then the value as a whole escapes its backslashes once more.
    QString quoted;
    for (const QChar c : executable) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    return quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

bool writeAutoRunEntry(const QString &entryPath, const QString &executable)
{
    // The clock's tray icon needs the panel's notification area: the keys after Terminal ask
    // the session managers that know them to start the clock once the panel is up.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Korvel启动项\n"
                                        "Exec=%1\n"
                                        "Icon=%2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n"
                                        "X-GNOME-Autostart-Delay=5\n"
                                        "X-KDE-autostart-after=panel\n"
                                        "X-KDE-autostart-phase=2\n"
                                        "X-LXQt-Need-Tray=true\n")
                             .arg(desktopExecValue(executable), AppIdentity::appId());
    return writeFileAtomically(entryPath, text.toUtf8());
}

bool removeAutoRunEntry(const QString &entryPath)
{
    return !QFile::exists(entryPath) || QFile::remove(entryPath);
}

} // namespace platform

void EnableAutoRun()
{
    platform::writeAutoRunEntry(platform::autoRunEntryPath(),
                                QCoreApplication::applicationFilePath());
}

void DisableAutoRun()
{
    platform::removeAutoRunEntry(platform::autoRunEntryPath());
}
