// tolvane-chargen OUTFILE [SHEETDIR]: draws the assistant character, synthesises its sound
// effects and writes the character file (docs/character-format.md) to OUTFILE. With SHEETDIR it
// also saves each scale's sheet there as sheet-<scale>.png, for looking at the art.
#include "EffectSounds.h"
#include "WizardArt.h"
#include "assistant/CharacterFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr int kColumns = 8;
constexpr int kScales[] = {100, 150, 200};

QImage sheet(int scalePercent)
{
    const std::vector<WizardArt::Pose> &poses = WizardArt::poses();
    const QSize cell = Character::cellSize(WizardArt::FrameSize, scalePercent);
    const int rows = int(poses.size() + kColumns - 1) / kColumns;
    QImage image(cell.width() * kColumns, cell.height() * rows,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (size_t i = 0; i < poses.size(); ++i) {
        const QPoint origin(int(i) % kColumns * cell.width(), int(i) / kColumns * cell.height());
        WizardArt::draw(image, origin, scalePercent / 100.0, poses[i]);
    }
    return image;
}

// Sound names are turned into the numbers the file refers to; an unknown one is a bug here.
int soundIndex(const std::vector<CharacterSound> &sounds, const QString &name)
{
    for (size_t i = 0; i < sounds.size(); ++i)
        if (sounds[i].name == name)
            return int(i);
    std::fprintf(stderr, "no sound named %s\n", qPrintable(name));
    std::exit(1);
}

Character build()
{
    Character c;
    c.name = QStringLiteral("merlin");
    c.frameSize = WizardArt::FrameSize;
    c.pictureCount = int(WizardArt::poses().size());
    c.columns = kColumns;
    for (int scale : kScales)
        c.sheets.emplace(scale, sheet(scale));
    for (EffectSounds::Effect &e : EffectSounds::all())
        c.sounds.push_back({e.name, e.wav});
    for (const WizardArt::Animation &a : WizardArt::animations()) {
        CharacterAnimation animation{a.name, {}};
        for (const WizardArt::Frame &f : a.frames)
            animation.frames.push_back(
                {f.pose, f.durationMs, f.sound.isEmpty() ? -1 : soundIndex(c.sounds, f.sound)});
        c.animations.push_back(std::move(animation));
    }
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTFILE [SHEETDIR]\n", argv[0]);
        return 2;
    }
    const Character character = build();
    const QByteArray bytes = CharacterFile::write(character);

    // Read back through the program's own reader, so a broken writer or art that breaks a rule
    // of the format fails the build instead of leaving the program without its character.
    QString error;
    if (!CharacterFile::parse(bytes, &error)) {
        std::fprintf(stderr, "the character does not read back: %s\n", qPrintable(error));
        return 1;
    }

    const QString out = QFile::decodeName(argv[1]);
    // Written through a temporary name so a running program never reads half a file.
    QSaveFile f(out);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3) {
        const QDir dir(QFile::decodeName(argv[2]));
        dir.mkpath(QStringLiteral("."));
        for (const auto &[scale, sheet] : character.sheets)
            sheet.image().save(dir.filePath(QStringLiteral("sheet-%1.png").arg(scale)));
    }
    return 0;
}
