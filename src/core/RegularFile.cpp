/*
 * Opens a path without blocking and checks that the open descriptor is a regular file. It then
 * reads up to one byte past the limit into a growing buffer, and sorts the outcome into a Status
 * with a short error text. isRegular() checks a path by stat alone.
 */
#include "core/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

RegularFile RegularFile::read(const QString &path, qint64 limit)
{
    RegularFile result;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // errno is saved before strerror or other calls can change it.
        const int code = errno;
        result.status = code == ENOENT ? Status::Missing : Status::Unreadable;
        result.error = errnoText(code);
        return result;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.status = Status::NotRegular;
        result.error = QStringLiteral("not a regular file");
        return result;
    }
    // Read one byte past the limit, so a file that grew since fstat() is still seen as too large.
    const qint64 want = limit < 0 ? 0 : limit;
    // Starts at the size fstat gave, plus one byte, capped at want + 1. For example, with limit
    // 100 and a 40-byte file it starts at 41 bytes and stops at end of file with 40.
    result.bytes.resize(qsizetype(std::min<qint64>(want + 1, qint64(st.st_size) + 1)));
    qint64 got = 0;
    for (;;) {
        // A full buffer that holds more than `want` bytes is enough to call the file too large.
        // Otherwise it grows to twice its size plus 4096, capped at want + 1: a file that fstat
        // reports as empty starts at 1 byte and grows to 4098.
        if (got == result.bytes.size()) {
            if (got > want)
                break;
            result.bytes.resize(qsizetype(std::min<qint64>(want + 1, got * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, result.bytes.data() + got, size_t(result.bytes.size() - got));
        // Retried, since EINTR means the read was interrupted by a signal, not that it failed.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            result.bytes.clear();
            result.status = Status::Unreadable;
            result.error = errnoText(code);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    // At most want + 1 bytes were read, so `got` can exceed `want` by one byte only.
    if (got > want) {
        result.bytes.truncate(qsizetype(want));
        result.status = Status::Truncated;
        result.error = QStringLiteral("larger than %1 bytes").arg(want);
    } else {
        result.bytes.truncate(qsizetype(got));
        result.status = Status::Read;
    }
    return result;
}

bool RegularFile::isRegular(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}
