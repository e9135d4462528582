#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <map>
#include <vector>

// One frame of an animation: which picture shows, for how long, and the sound effect that starts
// with it.
struct CharacterFrame
{
    int picture = 0;
    int durationMs = 100;
    int sound = -1; // index into Character::sounds, -1 for none

    bool operator==(const CharacterFrame &) const = default;
};

struct CharacterAnimation
{
    QString name;
    std::vector<CharacterFrame> frames;

    bool operator==(const CharacterAnimation &) const = default;
};

struct CharacterSound
{
    QString name;
    QByteArray wav;

    bool operator==(const CharacterSound &) const = default;
};

// A loaded assistant character: its frame pictures at one or more scales, its animations and its
// sound effects (the file format is in docs/character-format.md).
struct Character
{
    QString name;
    QSize frameSize; // device-independent pixels
    int pictureCount = 0;
    int columns = 1;
    std::map<int, QImage> sheets; // scale in percent -> every picture at that scale
    std::vector<CharacterAnimation> animations;
    std::vector<CharacterSound> sounds;

    // The cell of one picture on a sheet of the given scale, in that sheet's pixels.
    QRect cell(int picture, int scalePercent) const;
    static QSize cellSize(QSize frameSize, int scalePercent);

    // The scale whose sheet draws crisply at a device pixel ratio: the same scale, else the
    // smallest larger one, else the largest there is.
    int scaleFor(qreal devicePixelRatio) const;
    // One picture for a screen of that ratio, carrying the ratio of the sheet it was cut from.
    QImage picture(int picture, qreal devicePixelRatio) const;
    // nullptr when there is none of that name.
    const CharacterAnimation *animation(const QString &name) const;
};
