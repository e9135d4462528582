#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Text files that people write in any editor: UTF-8 with or without a byte order mark, UTF-16
// with one, or the Chinese ANSI code page (GB18030) of files made on other systems. Bytes that
// are valid UTF-8 are read as UTF-8; GB18030 is only the fallback.
namespace textdecoding {

enum class ByteOrderMark
{
    None,
    Utf8,
    Utf16LE,
    Utf16BE,
};

ByteOrderMark byteOrderMark(QByteArrayView bytes);
// The bytes of the mark itself (0, 2 or 3).
qsizetype markSize(ByteOrderMark mark);

// A whole file as text: by its byte order mark when it has one, else UTF-8 when the bytes are
// valid UTF-8, else GB18030. The mark is not part of the text. Never fails: what neither reads
// exactly is decoded with replacement characters.
QString decode(QByteArrayView bytes);

// A piece of a file that has no mark, as decode() reads a file's body: UTF-8 when valid, else
// GB18030, with replacement characters for what neither reads. Bytes at its start that look
// like a mark are read as text.
QString decodeUnmarked(QByteArrayView bytes);

// The text of a piece of a file without a mark: UTF-8 when valid, else GB18030 when the text
// encodes back to the very same bytes; nullopt when neither reads the bytes as they are, so a
// caller that writes text back can keep such bytes unchanged instead.
std::optional<QString> decodeExactly(QByteArrayView bytes);

} // namespace textdecoding
