#pragma once

#include <QByteArray>
#include <QString>

// Writes `data` to `path` through a temporary file that replaces the old one only once it is
// complete, creating the folder when missing. On failure the old file stays as it was, `error`
// says what failed and `systemError` holds the errno of the failing call (0 when unknown).
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr,
                         int *systemError = nullptr);

// Removes what writes to `path` left behind when the process died in the middle of one: the
// temporary files beside it named `path` + "." + six letters or digits. Call it while no write to
// `path` can be running.
void removeInterruptedWrites(const QString &path);
