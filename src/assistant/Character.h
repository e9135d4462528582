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

// Every picture of a character at one scale, in rows of Character::columns cells. A sheet read
// from a file keeps its PNG bytes and decodes them when it is first drawn; release() gives the
// pixels back until the next drawing. At a pixel ratio of 1 only the smallest sheet is ever
// decoded.
class CharacterSheet
{
public:
    CharacterSheet() = default;
    // A sheet already in memory (drawn by a program); it is never released.
    CharacterSheet(QImage image); // NOLINT(google-explicit-constructor): sheets are pictures
    // A sheet of the given size as PNG bytes, decoded when first asked for.
    static CharacterSheet fromPng(QByteArray png, QSize size);

    QSize size() const { return m_size; }
    // Whether the PNG bytes' header names a PNG picture of the sheet's size (nothing is decoded).
    bool headerFits() const;
    // The pixels (premultiplied ARGB); null when the PNG bytes do not decode to that size.
    const QImage &image() const;
    // The PNG bytes: those read, or the picture in memory encoded now.
    QByteArray png() const;
    void release() const;
    bool isDecoded() const { return !m_image.isNull(); }

private:
    QSize m_size;
    QByteArray m_png;
    mutable QImage m_image;
    mutable bool m_undecodable = false;
};

// A loaded assistant character: its frame pictures at one or more scales, its animations and its
// sound effects (the file format is in docs/character-format.md).
struct Character
{
    QString name;
    QSize frameSize; // device-independent pixels
    int pictureCount = 0;
    int columns = 1;
    std::map<int, CharacterSheet> sheets; // scale in percent -> every picture at that scale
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
    // Gives back the pixels of the sheets read from a file (while the character is not shown).
    void releaseSheets() const;
    // nullptr when there is none of that name.
    const CharacterAnimation *animation(const QString &name) const;
};
