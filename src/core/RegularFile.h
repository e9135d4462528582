#pragma once

#include <QByteArray>
#include <QString>

// Reading files that a person or another program may have replaced by something that is not a
// file. Only a regular file is read: a FIFO, a device, a socket or a directory is refused before
// anything could wait on it (the file is opened without blocking and checked on the open
// descriptor, so it cannot be swapped in between), and no more than a given number of bytes is
// read, so a symlink to /dev/zero or a file of gigabytes costs no more than that.
struct RegularFile
{
    enum class Status
    {
        Read,       // `bytes` holds the whole file
        Truncated,  // the file is larger than the limit: `bytes` holds its first `limit` bytes
        Missing,    // nothing at that path (or a dangling link)
        NotRegular, // a FIFO, device, socket or directory
        Unreadable, // no right to read, a symlink loop, an I/O error...
    };

    Status status = Status::Missing;
    QByteArray bytes;
    QString error; // a short description of what went wrong, for logs and messages

    bool ok() const { return status == Status::Read; }

    // Reads at most `limit` bytes of the file at `path`.
    static RegularFile read(const QString &path, qint64 limit);
    // Whether `path` names a regular file now (following links), without opening it.
    static bool isRegular(const QString &path);
};
