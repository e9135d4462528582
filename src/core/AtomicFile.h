#pragma once

#include <QByteArray>
#include <QString>

// Writes `data` to `path` through a temporary file that replaces the old one only once it is
// complete, creating the folder when missing. On failure the old file stays as it was.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);
