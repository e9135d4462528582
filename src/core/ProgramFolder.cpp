#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

QString programFolder()
{
    const QDir exeDir(QCoreApplication::applicationDirPath());
    if (exeDir.exists(QStringLiteral("sounds")) || exeDir.exists(QStringLiteral("graph")))
        return exeDir.absolutePath();
    const QString installed = exeDir.absoluteFilePath(QStringLiteral("../share/tolvane"));
    if (QDir(installed).exists())
        return QDir::cleanPath(installed);
    return exeDir.absolutePath();
}
