/*
 * Reads and writes the character file: a magic, a version, a reserved zero and a chunk count, then
 * tagged, length-prefixed chunks, all little-endian. parse walks the chunks with a bounds-checked
 * Reader and needs CHAR first, so sheet sizes can be derived from it. It checks counts, sizes and
 * names against fixed limits, and only after the last chunk checks sound references and the
 * required animations. write emits the same layout, CHAR first, then sheets, sounds and
 * animations.
 */
#include "assistant/CharacterFile.h"

#include "core/RegularFile.h"

#include <QSet>
#include <QStringDecoder>

#include <cstring>

namespace {

constexpr char kMagic[8] = {'\x89', 'T', 'V', 'C', '\r', '\n', '\x1a', '\n'};
constexpr quint32 kMaxChunks = 4096;
constexpr int kMaxFrameSide = 512;
constexpr int kMinFrameSide = 8;
constexpr int kMaxPictures = 1024;
constexpr int kMaxAnimationFrames = 1024;
constexpr int kMaxDurationMs = 10000;
constexpr quint16 kNoSound = 0xFFFF;
// A sheet larger than this is refused before it is decoded (64 MiB of pixels).
constexpr qint64 kMaxSheetPixels = 4096 * 4096;

// Bounds-checked little-endian reads; the first read past the end makes the reader fail for good.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_pos == m_bytes.size(); }
    qsizetype remaining() const { return m_bytes.size() - m_pos; }

    // Once a read fails, every later read also fails and returns empty, so a parser can read
    // several fields and test ok() once.
    QByteArrayView take(qsizetype n)
    {
        if (!m_ok || n < 0 || n > remaining()) {
            m_ok = false;
            return {};
        }
        const QByteArrayView v = m_bytes.sliced(m_pos, n);
        m_pos += n;
        return v;
    }
    quint16 u16()
    {
        const QByteArrayView v = take(2);
        // Multi-byte reads give 0 after a failure, which callers must not trust until ok() is
        // checked.
        return m_ok ? quint16(quint8(v[0]) | quint8(v[1]) << 8) : 0;
    }
    quint32 u32()
    {
        const QByteArrayView v = take(4);
        return m_ok ? quint32(quint8(v[0])) | quint32(quint8(v[1])) << 8 |
                          quint32(quint8(v[2])) << 16 | quint32(quint8(v[3])) << 24
                    : 0;
    }
    // A u16 byte count (1 ... 255) and that many bytes of valid UTF-8; null when broken.
    QString string()
    {
        const quint16 n = u16();
        // The length is limited to 1 to 255 bytes; a zero length is a failure, so a name read from
        // the file is never empty.
        if (!m_ok || n == 0 || n > 255) {
            m_ok = false;
            return {};
        }
        const QByteArrayView raw = take(n);
        if (!m_ok)
            return {};
        // A stateless decoder sees only these bytes, so a sequence cut at the end of the string is
        // an error, not carried over.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString s = utf8(raw);
        if (utf8.hasError()) {
            m_ok = false;
            return {};
        }
        return s;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

class Writer
{
public:
    // Writer checks nothing and only appends; the limits that parse enforces are not applied when
    // writing.
    void bytes(QByteArrayView v) { m_out.append(v.data(), v.size()); }
    void u16(quint16 v)
    {
        m_out.append(char(v & 0xFF));
        m_out.append(char(v >> 8));
    }
    void u32(quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            m_out.append(char(v >> (8 * i) & 0xFF));
    }
    void string(const QString &s)
    {
        const QByteArray utf8 = s.toUtf8();
        u16(quint16(utf8.size()));
        bytes(utf8);
    }
    void chunk(const char tag[4], const QByteArray &payload)
    {
        bytes(QByteArrayView(tag, 4));
        u32(quint32(payload.size()));
        bytes(payload);
    }
    QByteArray take() { return std::move(m_out); }

private:
    QByteArray m_out;
};

// Stores the reason through `error` when given and returns no character, so each check can return
// fail(...) in one line.
struct Failure
{
    QString *error;
    std::optional<Character> operator()(const QString &why) const
    {
        if (error)
            *error = why;
        return std::nullopt;
    }
};

// Requires the RIFF and WAVE tags and a RIFF size that fits the bytes after the 8-byte RIFF
// header.
bool isWav(QByteArrayView wav)
{
    if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 ||
        std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        return false;
    Reader r(wav.sliced(4, 4));
    // Example: a 44-byte file may declare at most 36; a size of 37 is refused. The check before
    // this one ensures size ≥ 12, so size − 8 does not wrap.
    return r.u32() <= quint64(wav.size()) - 8;
}

} // namespace

QStringList CharacterFile::requiredAnimations()
{
    return {QStringLiteral("Show"), QStringLiteral("Hide"), QStringLiteral("Idle"),
            QStringLiteral("Walk"), QStringLiteral("Speak")};
}

std::optional<Character> CharacterFile::parse(QByteArrayView bytes, QString *error)
{
    const Failure fail{error};
    if (bytes.size() > kMaxFileSize)
        return fail(QStringLiteral("the file is larger than 32 MiB"));
    Reader r(bytes);
    // take fails on a file shorter than the magic, and the short-circuit keeps memcmp off a short
    // view.
    const QByteArrayView magic = r.take(sizeof kMagic);
    if (!r.ok() || std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0)
        return fail(QStringLiteral("not a character file"));
    const quint16 version = r.u16();
    const quint16 reserved = r.u16();
    const quint32 count = r.u32();
    if (!r.ok())
        return fail(QStringLiteral("the header is cut short"));
    if (version != kVersion || reserved != 0)
        return fail(QStringLiteral("version %1 is not supported").arg(version));
    // A count of zero is refused; a count above the limit is refused before any chunk is read.
    if (count == 0 || count > kMaxChunks)
        return fail(QStringLiteral("%1 chunks").arg(count));

    Character c;
    // Sheets are checked once the frame size is known, which the first chunk gives.
    bool haveCharacter = false;
    QSet<QString> soundNames, animationNames;
    for (quint32 i = 0; i < count; ++i) {
        const QByteArrayView tag = r.take(4);
        const quint32 length = r.u32();
        // A length beyond the bytes left makes take fail, so a chunk never reads into the next one
        // or past the end.
        const QByteArrayView payload = r.take(qsizetype(length));
        if (!r.ok())
            return fail(QStringLiteral("chunk %1 runs past the end of the file").arg(i));
        // Tags other than the four handled below match no branch and are skipped whole.
        const QLatin1String kind(tag.data(), 4);
        if (i == 0 && kind != QLatin1String("CHAR"))
            return fail(QStringLiteral("the first chunk is not CHAR"));
        Reader p(payload);

        if (kind == QLatin1String("CHAR")) {
            if (haveCharacter)
                return fail(QStringLiteral("a second CHAR chunk"));
            haveCharacter = true;
            // The fields are read in file order, and the chunk must end exactly after the name.
            const int width = p.u16(), height = p.u16();
            c.pictureCount = p.u16();
            c.columns = p.u16();
            c.name = p.string();
            if (!p.ok() || !p.atEnd())
                return fail(QStringLiteral("the CHAR chunk is malformed"));
            if (width < kMinFrameSide || width > kMaxFrameSide || height < kMinFrameSide ||
                height > kMaxFrameSide)
                return fail(QStringLiteral("frame size %1x%2").arg(width).arg(height));
            // Columns may not exceed pictures, so every column of the first row holds a picture.
            if (c.pictureCount < 1 || c.pictureCount > kMaxPictures || c.columns < 1 ||
                c.columns > c.pictureCount)
                return fail(
                    QStringLiteral("%1 pictures in %2 columns").arg(c.pictureCount).arg(c.columns));
            c.frameSize = QSize(width, height);
        } else if (kind == QLatin1String("SHET")) {
            const int scale = p.u16();
            // Scales run from 100 to 400 percent, one sheet each; c.frameSize is already set
            // because chunk 0 had to be CHAR.
            if (!p.ok() || scale < 100 || scale > 400 || c.sheets.count(scale))
                return fail(QStringLiteral("a sheet of scale %1").arg(scale));
            const QSize cell = Character::cellSize(c.frameSize, scale);
            // Example: 10 pictures in 4 columns make 3 rows; with 100×80 frames at scale 100 the
            // sheet must be 400×240.
            const int rows = (c.pictureCount + c.columns - 1) / c.columns;
            const QSize expected(cell.width() * c.columns, cell.height() * rows);
            // The area is computed in 64 bits, so large sides cannot overflow the int product
            // before the limit is applied.
            if (qint64(expected.width()) * expected.height() > kMaxSheetPixels)
                return fail(QStringLiteral("the sheet of scale %1 would be too large").arg(scale));
            CharacterSheet sheet =
                CharacterSheet::fromPng(p.take(p.remaining()).toByteArray(), expected);
            // Only a header of exactly the expected size is accepted, so a file cannot make the
            // program decode a huge picture later.
            if (!sheet.headerFits())
                return fail(QStringLiteral("the sheet of scale %1 is not a %2x%3 PNG picture")
                                .arg(scale)
                                .arg(expected.width())
                                .arg(expected.height()));
            c.sheets.emplace(scale, std::move(sheet));
        } else if (kind == QLatin1String("SOND")) {
            CharacterSound sound;
            sound.name = p.string();
            const QByteArrayView wav = p.take(p.remaining());
            // The name is read first and the rest of the payload is the WAV; sound names must be
            // unique.
            if (!p.ok() || soundNames.contains(sound.name) || !isWav(wav))
                return fail(QStringLiteral("sound %1 is malformed").arg(c.sounds.size()));
            soundNames.insert(sound.name);
            sound.wav = wav.toByteArray();
            c.sounds.push_back(std::move(sound));
        } else if (kind == QLatin1String("ANIM")) {
            CharacterAnimation animation;
            animation.name = p.string();
            const int frames = p.u16();
            // Each frame is three u16 values, so the payload must hold exactly frames × 6 more
            // bytes.
            if (!p.ok() || animationNames.contains(animation.name) || frames < 1 ||
                frames > kMaxAnimationFrames || p.remaining() != qsizetype(frames) * 6)
                return fail(QStringLiteral("animation %1 is malformed").arg(animation.name));
            for (int f = 0; f < frames; ++f) {
                CharacterFrame frame;
                frame.picture = p.u16();
                frame.durationMs = p.u16();
                const quint16 sound = p.u16();
                frame.sound = sound == kNoSound ? -1 : sound;
                // A picture must exist, and a frame lasts from 1 to 10000 ms.
                if (frame.picture >= c.pictureCount || frame.durationMs < 1 ||
                    frame.durationMs > kMaxDurationMs)
                    return fail(
                        QStringLiteral("frame %1 of %2 is malformed").arg(f).arg(animation.name));
                animation.frames.push_back(frame);
            }
            animationNames.insert(animation.name);
            c.animations.push_back(std::move(animation));
        }
    }
    // Trailing bytes after the counted chunks make the file invalid.
    if (!r.atEnd())
        return fail(QStringLiteral("bytes follow the last chunk"));
    // Scale 100 must exist, so scaleFor has a sheet for a pixel ratio of 1.
    if (!c.sheets.count(100))
        return fail(QStringLiteral("no sheet of scale 100"));
    // Sound indices are checked only here because SOND chunks may follow the ANIM chunks that name
    // them.
    for (const CharacterAnimation &a : c.animations)
        for (const CharacterFrame &f : a.frames)
            if (f.sound >= int(c.sounds.size()))
                return fail(QStringLiteral("%1 names sound %2, which is not there")
                                .arg(a.name)
                                .arg(f.sound));
    for (const QString &name : requiredAnimations())
        if (!animationNames.contains(name))
            return fail(QStringLiteral("no %1 animation").arg(name));
    return c;
}

std::optional<Character> CharacterFile::load(const QString &path, QString *error)
{
    // A FIFO or a device in the file's place gives no character instead of a start-up that waits
    // for ever, and a file beyond the limit is not read further than that.
    const RegularFile file = RegularFile::read(path, kMaxFileSize);
    if (!file.ok()) {
        if (error)
            *error = file.error;
        return std::nullopt;
    }
    return parse(file.bytes, error);
}

QByteArray CharacterFile::write(const Character &c)
{
    Writer body;
    // Counted while writing, so the header's chunk count matches the chunks emitted.
    int chunks = 0;
    {
        Writer p;
        p.u16(quint16(c.frameSize.width()));
        p.u16(quint16(c.frameSize.height()));
        p.u16(quint16(c.pictureCount));
        p.u16(quint16(c.columns));
        p.string(c.name);
        // CHAR goes first because parse refuses any other first chunk.
        body.chunk("CHAR", p.take());
        ++chunks;
    }
    // The map gives the sheets in ascending scale; a sheet held only in memory is encoded to PNG
    // here.
    for (const auto &[scale, sheet] : c.sheets) {
        Writer p;
        p.u16(quint16(scale));
        p.bytes(sheet.png());
        body.chunk("SHET", p.take());
        ++chunks;
    }
    for (const CharacterSound &s : c.sounds) {
        Writer p;
        p.string(s.name);
        p.bytes(s.wav);
        body.chunk("SOND", p.take());
        ++chunks;
    }
    for (const CharacterAnimation &a : c.animations) {
        Writer p;
        p.string(a.name);
        p.u16(quint16(a.frames.size()));
        for (const CharacterFrame &f : a.frames) {
            p.u16(quint16(f.picture));
            p.u16(quint16(f.durationMs));
            // A frame with no sound, -1, is written as kNoSound; parse turns that back into -1.
            p.u16(f.sound < 0 ? kNoSound : quint16(f.sound));
        }
        body.chunk("ANIM", p.take());
        ++chunks;
    }
    Writer file;
    file.bytes(QByteArrayView(kMagic, sizeof kMagic));
    file.u16(kVersion);
    file.u16(0);
    file.u32(quint32(chunks));
    file.bytes(body.take());
    return file.take();
}
