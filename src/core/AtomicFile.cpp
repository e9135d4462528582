#include "core/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace {

bool failed(QString *error, int *systemError, const QString &text, int code)
{
    if (error)
        *error = text;
    if (systemError)
        *systemError = code;
    return false;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error,
                         int *systemError)
{
    // errno is read right after each step, before anything else can change it: it tells a
    // read-only folder from a full disk.
    const QString folder = QFileInfo(path).absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder))
        return failed(error, systemError, QStringLiteral("%1 could not be created").arg(folder),
                      errno);
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in write()'s count; a buffered
    // flush lets a partly written file through to the rename.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(error, systemError, file.errorString(), errno);
    errno = 0;
    if (file.write(data) != data.size()) {
        const int code = errno;
        file.cancelWriting();
        return failed(error, systemError, QStringLiteral("%1 could not be written whole").arg(path),
                      code);
    }
    errno = 0;
    if (!file.commit())
        return failed(error, systemError, file.errorString(), errno);
    return true;
}

void removeInterruptedWrites(const QString &path)
{
    const QFileInfo target(path);
    if (target.fileName().isEmpty())
        return;
    // The name QSaveFile gives its temporary file when the file system cannot write an unnamed
    // one, and for the moment between linking it in and renaming it over the target: the name,
    // a dot and six letters or digits. (Matched by hand: a name filter or a regular expression
    // would load the regular expression engine at every start.)
    const QString stem = target.fileName() + QLatin1Char('.');
    const auto isTemporary = [&](const QString &name) {
        return name.size() == stem.size() + 6 && name.startsWith(stem) &&
               std::all_of(name.cbegin() + stem.size(), name.cend(),
                           [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); });
    };
    QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (isTemporary(name))
            folder.remove(name);
    }
}
