#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

QString programFolder()
{
    return programFolderOf(QCoreApplication::applicationDirPath());
}

QString programFolderOf(const QString &executableDir)
{
    const QDir exeDir(executableDir);
    if (exeDir.exists(QStringLiteral("sounds")) || exeDir.exists(QStringLiteral("graph")))
        return exeDir.absolutePath();
    // The build knows where the install rules put the data relative to the executable, so a
    // prefix with other folder names (GNUInstallDirs) is found as well.
    const QString installed = exeDir.absoluteFilePath(QStringLiteral(TOLVANE_DATA_FROM_BIN));
    if (QDir(installed).exists())
        return QDir::cleanPath(installed);
    return exeDir.absolutePath();
}
