/*
 * Checks the character file reader against its writer, against the file the build produces, and
 * against damaged, truncated, oversized and non-regular input. Most byte-level cases start from a
 * file written from tinyCharacter. They either change the character before it is written, or patch
 * the written bytes at offsets found by walking the chunk list, which assumes a 16-byte header
 * followed by chunks of a 4-byte tag, a little-endian 32-bit length and a body. Every parse or
 * load that must fail is also expected to give a non-empty reason. QtTest runs the slots in the
 * order they are declared, so readingLoadsNoImagePlugin runs before any other test.
 */
#include "CharacterFixture.h"
#include "HostileFiles.h"
#include "assistant/CharacterFile.h"

#include <QBuffer>
#include <QtTest>

#include <functional>

// The character file: what the writer writes reads back whole, the file the build draws is
// usable at every pixel ratio, and anything malformed gives no character (and no crash).
class TestCharacterFile : public QObject
{
    Q_OBJECT

private slots:
    // First: writing a PNG loads the image format plugins for the rest of the process.
    void readingLoadsNoImagePlugin();
    void readsBackWhatWasWritten();
    void builtCharacterFile();
    void sheetForPixelRatio_data();
    void sheetForPixelRatio();
    void malformedGivesNoCharacter_data();
    void malformedGivesNoCharacter();
    void everyTruncationIsRejected();
    void damagedBytesNeverGiveABrokenCharacter();
    void missingFileGivesNoCharacter();
    void hostileFileGivesNoCharacter_data();
    void hostileFileGivesNoCharacter();
};

namespace {

// Stores v little-endian, low byte at at and high byte at at + 1; at must leave room for two bytes
// in b.
void putU16(QByteArray &b, qsizetype at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

// Little-endian like putU16, over four bytes; the rows below use it to rewrite the header's chunk
// count and chunk lengths.
void putU32(QByteArray &b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i) & 0xFF);
}

// Reads a little-endian 32-bit value; each char goes through quint8 first so that a byte of 0x80
// or more is not sign-extended into the higher bits.
quint32 getU32(const QByteArray &b, qsizetype at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(b[at + i])) << (8 * i);
    return v;
}

// Where each chunk of a well-formed file starts (its tag), in order.
QList<qsizetype> chunkOffsets(const QByteArray &file)
{
    QList<qsizetype> offsets;
    // The walk begins after the 16-byte header. Each step skips the 8-byte tag and length plus the
    // body, and the walk stops once fewer than 8 bytes remain, so a length that jumps past the end
    // simply ends the list.
    qsizetype at = 16;
    while (at + 8 <= file.size()) {
        offsets.append(at);
        at += 8 + getU32(file, at + 4);
    }
    return offsets;
}

qsizetype chunkNamed(const QByteArray &file, const char *tag, int nth = 0)
{
    // nth counts down only on a matching tag, because the && short-circuits: with nth = 1 the
    // first match is skipped and the second is returned. -1 means there were not enough matches.
    for (qsizetype at : chunkOffsets(file))
        if (file.mid(at, 4) == tag && nth-- == 0)
            return at;
    return -1;
}

// The change is applied to the character before it is written, so these rows reach the reader
// through the writer instead of through patched bytes.
QByteArray written(const std::function<void(Character &)> &change = {})
{
    Character c = tinyCharacter();
    if (change)
        change(c);
    return CharacterFile::write(c);
}

} // namespace

// The character's pictures are decoded by Qt's own PNG handler: no image format plugin is loaded
// for them (each would stay loaded for the rest of the run).
void TestCharacterFile::readingLoadsNoImagePlugin()
{
    // A loaded plugin library shows in the process's memory map under an imageformats folder.
    // Where /proc/self/maps cannot be opened, the lambda answers false and the check passes
    // without proving anything.
    const auto pluginsLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    // Checked before as well as after, so that a plugin loaded earlier in the run is not blamed on
    // the reader.
    QVERIFY(!pluginsLoaded());
    const std::optional<Character> c = CharacterFile::load(TOLVANE_CHARACTER_FILE);
    QVERIFY(c);
    // Ratios 1 and 2 pick different sheets (see sheetForPixelRatio), so two sheets get decoded
    // between the two checks.
    QVERIFY(!c->picture(0, 1.0).isNull());
    QVERIFY(!c->picture(0, 2.0).isNull());
    QVERIFY(!pluginsLoaded());
}

void TestCharacterFile::readsBackWhatWasWritten()
{
    const Character original = tinyCharacter();
    QString error;
    const std::optional<Character> back =
        CharacterFile::parse(CharacterFile::write(original), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->name, original.name);
    QCOMPARE(back->frameSize, original.frameSize);
    QCOMPARE(back->pictureCount, original.pictureCount);
    QCOMPARE(back->columns, original.columns);
    QVERIFY(back->animations == original.animations);
    QVERIFY(back->sounds == original.sounds);
    // Sheets are keyed by scale; each written sheet must come back under the same key with
    // identical pixels.
    QCOMPARE(back->sheets.size(), original.sheets.size());
    for (const auto &[scale, sheet] : original.sheets)
        QCOMPARE(back->sheets.at(scale).image(), sheet.image());
    // Picture 4 at ratio 2: from the 200 sheet, 32 pixels that draw as 16.
    const QImage picture = back->picture(4, 2.0);
    QCOMPARE(picture.size(), QSize(32, 32));
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    // The centre carries picture 4's own colour and the corner stays transparent, so the right
    // cell of the sheet was cut out.
    QCOMPARE(picture.pixelColor(16, 16), tinyPictureColor(4));
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
}

void TestCharacterFile::builtCharacterFile()
{
    QString error;
    const std::optional<Character> c = CharacterFile::load(TOLVANE_CHARACTER_FILE, &error);
    QVERIFY2(c, qPrintable(error));
    QCOMPARE(c->name, QStringLiteral("merlin"));
    QVERIFY(characterIsUsable(*c));
    // Each of these gestures needs at least one frame with a sound; a frame whose sound is
    // negative counts as silent here.
    for (const char *gesture : {"Acknowledge", "Suggest"}) {
        const CharacterAnimation *a = c->animation(QString::fromLatin1(gesture));
        QVERIFY2(a, gesture);
        QVERIFY2(
            std::any_of(a->frames.begin(), a->frames.end(), [](auto &f) { return f.sound >= 0; }),
            gesture);
    }
    // Drawn afresh at 1, 1.5 and 2: the same figure, one picture pixel per screen pixel.
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        const QImage rest = c->picture(0, ratio);
        QCOMPARE(rest.devicePixelRatio(), ratio);
        // The size is the frame size times the ratio, rounded; a 16-pixel frame at 1.5 would give
        // 24.
        QCOMPARE(rest.size(), (QSizeF(c->frameSize) * ratio).toSize());
        int opaque = 0;
        for (int y = 0; y < rest.height(); ++y)
            for (int x = 0; x < rest.width(); ++x)
                opaque += qAlpha(rest.pixel(x, y)) == 255;
        // Between a fifth and four fifths of the pixels must be fully opaque, so both a blank
        // frame and a filled-in one fail.
        const double share = double(opaque) / (rest.width() * rest.height());
        QVERIFY2(share > 0.2 && share < 0.8, qPrintable(QString::number(share)));
        QCOMPARE(qAlpha(rest.pixel(0, 0)), 0);
    }
}

void TestCharacterFile::sheetForPixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scale");
    // The rows expect the smallest sheet at or above ratio × 100, or else the largest: 1.25 asks
    // for 125 and gets 150, 3 asks for 300 and gets 200, and 0.75 gets 100.
    QTest::newRow("1") << 1.0 << 100;
    QTest::newRow("below 1") << 0.75 << 100;
    QTest::newRow("1.25: the next larger") << 1.25 << 150;
    QTest::newRow("1.5") << 1.5 << 150;
    QTest::newRow("2") << 2.0 << 200;
    QTest::newRow("3: the largest there is") << 3.0 << 200;
}

void TestCharacterFile::sheetForPixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, scale);
    const std::optional<Character> c = CharacterFile::load(TOLVANE_CHARACTER_FILE);
    QVERIFY(c);
    QCOMPARE(c->scaleFor(ratio), scale);
    // The picture's device pixel ratio follows the sheet chosen, not the ratio asked for: at 1.25
    // it is 1.5.
    QCOMPARE(c->picture(0, ratio).devicePixelRatio(), scale / 100.0);
}

void TestCharacterFile::malformedGivesNoCharacter_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = written();
    // good must itself parse, or every row below could pass for the wrong reason.
    QVERIFY(CharacterFile::parse(good));
    const auto edited = [&](const std::function<void(QByteArray &)> &edit) {
        QByteArray b = good;
        edit(b);
        return b;
    };

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("wrong magic") << edited([](QByteArray &b) { b[1] = 'X'; });
    QTest::newRow("a PNG picture") << edited([](QByteArray &b) { b.replace(0, 4, "\x89PNG"); });
    // Removing byte 4 shifts everything after it by one, as rewriting a line end in the signature
    // would.
    QTest::newRow("line ends rewritten") << edited([](QByteArray &b) { b.remove(4, 1); });
    QTest::newRow("version 2") << edited([](QByteArray &b) { putU16(b, 8, 2); });
    QTest::newRow("reserved not 0") << edited([](QByteArray &b) { putU16(b, 10, 1); });
    QTest::newRow("no chunks") << edited([](QByteArray &b) { putU32(b, 12, 0); });
    // One chunk too many sends the reader past the last chunk; one too few leaves the last chunk
    // as unexplained trailing bytes.
    QTest::newRow("more chunks counted than there are")
        << edited([](QByteArray &b) { putU32(b, 12, getU32(b, 12) + 1); });
    QTest::newRow("fewer chunks counted: bytes left over")
        << edited([](QByteArray &b) { putU32(b, 12, getU32(b, 12) - 1); });
    QTest::newRow("a chunk's length overruns the file")
        << edited([](QByteArray &b) { putU32(b, chunkNamed(b, "ANIM") + 4, 0x7FFFFFF0); });
    // A chunk offset plus 0xFFFFFFFF does not fit in 32 bits, so this row gives the bounds check a
    // sum that would wrap.
    QTest::newRow("a chunk's length is 4 GiB - 1")
        << edited([](QByteArray &b) { putU32(b, chunkNamed(b, "SOND") + 4, 0xFFFFFFFF); });
    QTest::newRow("bytes after the last chunk") << edited([](QByteArray &b) { b.append('\0'); });
    QTest::newRow("first chunk not CHAR")
        << edited([](QByteArray &b) { b.replace(chunkNamed(b, "CHAR"), 4, "CHAX"); });
    QTest::newRow("frame too small") << written([](Character &c) { c.frameSize = QSize(4, 16); });
    QTest::newRow("more columns than pictures") << written([](Character &c) { c.columns = 6; });
    // The four bytes of "tiny" become a lead byte with no valid continuation byte after it,
    // keeping the name's length the same.
    QTest::newRow("character name not UTF-8")
        << edited([](QByteArray &b) { b.replace(b.indexOf("tiny"), 4, "ti\xc3\x28"); });
    QTest::newRow("sheet is not a picture") << edited([](QByteArray &b) {
        const qsizetype at = chunkNamed(b, "SHET");
        // Skips the chunk's tag and length, then ten bytes of the sheet body, and overwrites the
        // next 16 bytes so that the stored data no longer starts as a picture.
        b.replace(at + 8 + 2 + 8, 16, QByteArray(16, 'z'));
    });
    QTest::newRow("sheet of the wrong size")
        << written([](Character &c) { c.sheets[200] = c.sheets[200].image().copy(0, 0, 96, 31); });
    QTest::newRow("sheet decodes to nothing")
        << written([](Character &c) { c.sheets[200] = QImage(); });
    QTest::newRow("no sheet of scale 100") << written([](Character &c) { c.sheets.erase(100); });
    QTest::newRow("sheet scale 50") << written(
        [](Character &c) { c.sheets[50] = QImage(24, 16, QImage::Format_ARGB32_Premultiplied); });
    QTest::newRow("sound is not a WAV file")
        << written([](Character &c) { c.sounds[0].wav = QByteArray(64, 'w'); });
    // Writes a RIFF size of 1 GiB at offset 4 of the sound's bytes, far beyond what the sound
    // holds.
    QTest::newRow("sound's RIFF size overruns")
        << written([](Character &c) { putU32(c.sounds[0].wav, 4, 1u << 30); });
    QTest::newRow("two sounds of one name")
        << written([](Character &c) { c.sounds.push_back(c.sounds[0]); });
    QTest::newRow("frame names a picture beyond the last")
        << written([](Character &c) { c.animations[2].frames[1].picture = 5; });
    QTest::newRow("frame lasts 0 ms")
        << written([](Character &c) { c.animations[0].frames[0].durationMs = 0; });
    QTest::newRow("frame names a missing sound")
        << written([](Character &c) { c.animations[1].frames[0].sound = 1; });
    QTest::newRow("animation without frames")
        << written([](Character &c) { c.animations[5].frames.clear(); });
    QTest::newRow("animation frame count overruns its chunk") << edited([](QByteArray &b) {
        // at + 8 skips the tag and length; the u16 at 2 + 4 into the first ANIM chunk's body is
        // the frame count this row raises.
        const qsizetype at = chunkNamed(b, "ANIM");
        putU16(b, at + 8 + 2 + 4, 3); // "Show" has 2 frames
    });
    QTest::newRow("two animations of one name")
        << written([](Character &c) { c.animations[6].name = QStringLiteral("Show"); });
    QTest::newRow("no Walk animation")
        << written([](Character &c) { c.animations[3].name = QStringLiteral("Stroll"); });
    // Appending kMaxFileSize bytes makes the total exceed the limit whatever good's size is, so
    // the size check alone must refuse it.
    QTest::newRow("larger than 32 MiB")
        << QByteArray(good).append(QByteArray(CharacterFile::kMaxFileSize, '\0'));
}

void TestCharacterFile::malformedGivesNoCharacter()
{
    QFETCH(QByteArray, bytes);
    QString error;
    // A refusal must also say why.
    QVERIFY(!CharacterFile::parse(bytes, &error));
    QVERIFY(!error.isEmpty());
}

void TestCharacterFile::everyTruncationIsRejected()
{
    const QByteArray good = written();
    // Every prefix from empty to one byte short must be refused, including cuts that end exactly
    // at a chunk boundary.
    for (qsizetype n = 0; n < good.size(); ++n)
        QVERIFY2(!CharacterFile::parse(QByteArrayView(good).first(n)),
                 qPrintable(QString::number(n)));
}

void TestCharacterFile::damagedBytesNeverGiveABrokenCharacter()
{
    const QByteArray good = written();
    // A fixed seed makes the 400 rounds the same on every run, so a failing round number can be
    // replayed.
    quint32 seed = 12345;
    // Xorshift with shifts 13, 17 and 5; started from a non-zero seed it never returns 0.
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    for (int round = 0; round < 400; ++round) {
        QByteArray b = good;
        // Each round overwrites one to four bytes, each at a random position with a random value.
        // b is never empty, so the modulo is always defined.
        for (int k = 0, n = 1 + int(next() % 4); k < n; ++k)
            b[qsizetype(next() % quint32(b.size()))] = char(next());
        const std::optional<Character> c = CharacterFile::parse(b);
        // Damage the reader cannot see (in a sound's samples) still leaves a usable character.
        if (c)
            QVERIFY2(characterIsUsable(*c), qPrintable(QString::number(round)));
    }
}

void TestCharacterFile::missingFileGivesNoCharacter()
{
    QString error;
    QVERIFY(!CharacterFile::load(QStringLiteral("/nonexistent/merlin.acs"), &error));
    QVERIFY(!error.isEmpty());
}

// Nothing in the character's place may hold the start-up: each of these gives no character at
// once (a hang fails by the test's timeout).
void TestCharacterFile::hostileFileGivesNoCharacter_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes"); // for a regular file
    QTest::addColumn<QString>("error");    // part of the reason given
    // An empty expected reason matches any reason, since every string contains the empty one.
    for (const QString &kind : nonRegularKinds())
        QTest::newRow(qPrintable(kind)) << kind << QByteArray() << QString();
    const QByteArray whole = written();
    // Five bytes short of the whole file.
    QTest::newRow("truncated") << "file" << whole.left(whole.size() - 5) << QString();
    QTest::newRow("text in its place") << "file" << QByteArray("merlin\r\n") << "not a character";
    // A sparse file of kMaxFileSize + 1 bytes: one byte over the limit without using that much
    // disk.
    QTest::newRow("one byte over the limit") << "huge" << QByteArray() << "larger than";
}

void TestCharacterFile::hostileFileGivesNoCharacter()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // The path uses the reader's own file name, so the hostile object sits where the real file
    // would.
    const QString path = dir.filePath(QLatin1String(CharacterFile::kFileName));
    if (kind == QLatin1String("huge")) {
        QVERIFY(makeSparseFile(path, CharacterFile::kMaxFileSize + 1));
    } else if (kind == QLatin1String("file")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    } else {
        makeHostileFile(kind, path);
        // makeHostileFile reports its own failures through QtTest; going on would load a path that
        // was never made.
        if (QTest::currentTestFailed())
            return;
    }
    QString why;
    QVERIFY(!CharacterFile::load(path, &why));
    QVERIFY(!why.isEmpty());
    QVERIFY2(why.contains(error), qPrintable(why));
}

QTEST_MAIN(TestCharacterFile)
#include "tst_CharacterFile.moc"
