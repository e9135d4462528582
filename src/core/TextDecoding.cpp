/*
 * Picks an encoding for file bytes: a byte order mark decides first, then strict UTF-8, then
 * GB18030. utf8Exactly is the shared strict UTF-8 test. decode() strips the mark and hands a
 * UTF-8-marked or unmarked body to decodeUnmarked(), which never fails. decodeExactly() instead
 * refuses bytes that do not come back unchanged. When the system has no GB18030 converter,
 * decodeUnmarked() falls back to Latin-1 and decodeExactly() gives nullopt.
 */
#include "core/TextDecoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace textdecoding {

namespace {

std::optional<QString> utf8Exactly(QByteArrayView bytes)
{
    // Stateless: the decoder keeps nothing between calls, so each call judges its bytes as a
    // whole.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString decodeUtf16(QByteArrayView bytes, QStringDecoder::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

ByteOrderMark byteOrderMark(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return ByteOrderMark::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return ByteOrderMark::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return ByteOrderMark::Utf16BE;
    return ByteOrderMark::None;
}

qsizetype markSize(ByteOrderMark mark)
{
    switch (mark) {
    case ByteOrderMark::None:
        return 0;
    case ByteOrderMark::Utf8:
        return 3;
    case ByteOrderMark::Utf16LE:
    case ByteOrderMark::Utf16BE:
        return 2;
    }
    return 0;
}

QString decode(QByteArrayView bytes)
{
    const ByteOrderMark mark = byteOrderMark(bytes);
    // A UTF-8 mark is dropped and the rest takes the unmarked path, so a marked file whose body is
    // not valid UTF-8 still falls back to GB18030.
    const QByteArrayView body = bytes.sliced(markSize(mark));
    switch (mark) {
    case ByteOrderMark::Utf16LE:
        return decodeUtf16(body, QStringDecoder::Utf16LE);
    case ByteOrderMark::Utf16BE:
        return decodeUtf16(body, QStringDecoder::Utf16BE);
    case ByteOrderMark::Utf8:
    case ByteOrderMark::None:
        break;
    }
    return decodeUnmarked(body);
}

QString decodeUnmarked(QByteArrayView bytes)
{
    if (auto text = utf8Exactly(bytes))
        return *text;
    QStringDecoder gb18030("GB18030");
    return gb18030.isValid() ? gb18030.decode(bytes) : QString::fromLatin1(bytes);
}

std::optional<QString> decodeExactly(QByteArrayView bytes)
{
    if (auto text = utf8Exactly(bytes))
        return text;
    QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // A decoder may take a broken sequence for some character without calling it an error;
    // only bytes that come back from the text unchanged were read as they are.
    QStringEncoder encoder("GB18030", QStringEncoder::Flag::Stateless);
    if (QByteArray(encoder.encode(text)) != bytes)
        return std::nullopt;
    return text;
}

} // namespace textdecoding
