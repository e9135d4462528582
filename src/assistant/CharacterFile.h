#pragma once

#include "assistant/Character.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// Reads and writes the assistant's character file (the format is in docs/character-format.md).
// The reader trusts nothing in its input: every length, count, index and picture header is
// checked, and a file that breaks any rule gives no character at all. The sheets' pixels are
// decoded only when first drawn (see CharacterSheet); a sheet whose pixel data is damaged then
// draws nothing.
namespace CharacterFile {

inline constexpr char kFileName[] = "merlin.acs";
inline constexpr int kVersion = 1;
inline constexpr qsizetype kMaxFileSize = 32 * 1024 * 1024;

// The animations the assistant itself plays; a file without any of them is rejected.
QStringList requiredAnimations();

// The character in `bytes`, or nothing (with the first broken rule in `error`).
std::optional<Character> parse(QByteArrayView bytes, QString *error = nullptr);
// The character in the file at `path`; nothing when it is missing, not a regular file, larger than
// kMaxFileSize or broken.
std::optional<Character> load(const QString &path, QString *error = nullptr);
// The file's bytes for a character; the sheets are stored as PNG pictures.
QByteArray write(const Character &character);

} // namespace CharacterFile
