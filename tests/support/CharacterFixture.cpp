/*
 * Builds a small character in memory that keeps every rule of the file format, and checks any
 * character against what callers rely on. The fuzz target runs the same check on whatever the file
 * reader accepts. So tinyCharacter and characterIsUsable must agree on sheet sizes, required
 * animations and frame ranges, or the fixture itself would fail the check.
 */
#include "CharacterFixture.h"

#include "WavFixture.h"
#include "assistant/CharacterFile.h"

#include <QPainter>

QColor tinyPictureColor(int picture)
{
    static const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
    // The modulo keeps any non-negative picture index inside the five colours: picture 7 gets
    // colors[2].
    return colors[picture % 5];
}

Character tinyCharacter()
{
    Character c;
    c.name = QStringLiteral("tiny");
    c.frameSize = QSize(16, 16);
    c.pictureCount = 5;
    c.columns = 3;
    for (int scale : {100, 200}) {
        const QSize cell = Character::cellSize(c.frameSize, scale);
        // Three columns by two rows hold the five pictures, the same rounding-up that
        // characterIsUsable checks: (5 + 3 - 1) / 3 = 2 rows.
        QImage sheet(cell.width() * 3, cell.height() * 2, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::transparent);
        QPainter p(&sheet);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < c.pictureCount; ++i) {
            p.setBrush(tinyPictureColor(i));
            // Each cell is inset by scale / 50 on every side (2 px at 100, 4 px at 200), which
            // leaves its corners transparent.
            p.drawEllipse(
                c.cell(i, scale).adjusted(scale / 50, scale / 50, -scale / 50, -scale / 50));
        }
        // Painting is finished before the sheet is stored under its scale.
        p.end();
        c.sheets.emplace(scale, sheet);
    }
    c.sounds.push_back({QStringLiteral("blip"), wavBytes(30)});
    const auto anim = [](const char *name, std::vector<CharacterFrame> frames) {
        return CharacterAnimation{QString::fromLatin1(name), std::move(frames)};
    };
    c.animations = {
        anim("Show", {{1, 10, 0}, {0, 10, -1}}),
        anim("Hide", {{2, 10, -1}, {1, 10, -1}}),
        anim("Idle", {{0, 10, -1}, {3, 10, -1}, {0, 10, -1}}),
        anim("Walk", {{3, 10, -1}, {4, 10, -1}}),
        anim("Speak", {{4, 10, -1}, {0, 10, -1}}),
        anim("Acknowledge", {{2, 10, 0}, {0, 10, -1}}),
        anim("Suggest", {{3, 10, -1}, {4, 10, -1}, {0, 10, -1}}),
    };
    return c;
}

bool characterIsUsable(const Character &c)
{
    if (!c.sheets.count(100))
        return false;
    for (const auto &[scale, sheet] : c.sheets) {
        const QSize cell = Character::cellSize(c.frameSize, scale);
        // Rows round up: five pictures in three columns need two rows, not one.
        const int rows = (c.pictureCount + c.columns - 1) / c.columns;
        if (sheet.size() != QSize(cell.width() * c.columns, cell.height() * rows))
            return false;
    }
    for (const QString &name : CharacterFile::requiredAnimations())
        if (!c.animation(name))
            return false;
    // A sound index fails only when it is at or past the number of sounds; the fixture's frames
    // use -1 and 0.
    for (const CharacterAnimation &a : c.animations)
        for (const CharacterFrame &f : a.frames)
            if (f.picture < 0 || f.picture >= c.pictureCount || f.durationMs < 1 ||
                f.sound >= int(c.sounds.size()))
                return false;
    return true;
}
