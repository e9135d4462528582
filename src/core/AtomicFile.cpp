#include "core/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in write()'s count; a buffered
    // flush lets a partly written file through to the rename.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(data) != data.size()) {
        if (error)
            *error = QStringLiteral("%1 could not be written whole").arg(path);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void removeInterruptedWrites(const QString &path)
{
    const QFileInfo target(path);
    if (target.fileName().isEmpty())
        return;
    // The name QSaveFile gives its temporary file when the file system cannot write an unnamed
    // one, and for the moment between linking it in and renaming it over the target.
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QLatin1String("\\.[A-Za-z0-9]{6}")));
    QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList({target.fileName() + QLatin1String(".??????")},
                                               QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (temporary.match(name).hasMatch())
            folder.remove(name);
    }
}
