/*
 * Keeps a character's pictures as sheets that may stay PNG bytes until first drawn, and cuts
 * single pictures from the sheet whose scale suits a screen's pixel ratio. Decoding uses a
 * PNG-only reader, and the size is checked before and after reading; release drops pixels only
 * when the bytes can decode them again.
 */
#include "assistant/Character.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>

namespace {

// A reader of PNG bytes, whatever their first bytes claim to be; it shares the bytes, no copy.
// Qt's own PNG handler reads them: left to detect the format, the reader would load every image
// format plugin to ask it, and a loaded plugin stays for the rest of the run.
struct PngReader
{
    explicit PngReader(const QByteArray &png) : bytes(png)
    {
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setFormat("png");
        reader.setDecideFormatFromContent(false);
        reader.setAutoDetectImageFormat(false);
    }

    QByteArray bytes;
    // Declared after bytes so that the buffer points at this struct's own copy, which is already
    // built when the buffer is initialised.
    QBuffer buffer{&bytes};
    QImageReader reader;
};

} // namespace

CharacterSheet::CharacterSheet(QImage image) : m_size(image.size()), m_image(std::move(image)) {}

CharacterSheet CharacterSheet::fromPng(QByteArray png, QSize size)
{
    CharacterSheet sheet;
    sheet.m_png = std::move(png);
    sheet.m_size = size;
    return sheet;
}

bool CharacterSheet::headerFits() const
{
    PngReader png(m_png);
    return png.reader.canRead() && png.reader.size() == m_size;
}

const QImage &CharacterSheet::image() const
{
    // A failed decode is remembered, so a broken sheet is not decoded again on every draw.
    if (m_image.isNull() && !m_png.isEmpty() && !m_undecodable) {
        PngReader png(m_png);
        QImage decoded;
        if (png.reader.size() == m_size && png.reader.read(&decoded) && decoded.size() == m_size)
            m_image = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        else
            m_undecodable = true;
    }
    return m_image;
}

QByteArray CharacterSheet::png() const
{
    if (!m_png.isEmpty())
        return m_png;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(m_image);
    return png;
}

void CharacterSheet::release() const
{
    // A sheet made from an image in memory has no bytes to decode again, so its pixels stay.
    if (!m_png.isEmpty())
        m_image = QImage();
}

QSize Character::cellSize(QSize frameSize, int scalePercent)
{
    // Sizes round up: a 33-pixel frame at scale 150 is 49.5, so the cell is 50 pixels.
    return {(frameSize.width() * scalePercent + 99) / 100,
            (frameSize.height() * scalePercent + 99) / 100};
}

QRect Character::cell(int picture, int scalePercent) const
{
    const QSize size = cellSize(frameSize, scalePercent);
    // Example: picture 5 in 4 columns, 150×120 cells, lies at (150,120).
    return {QPoint(picture % columns * size.width(), picture / columns * size.height()), size};
}

int Character::scaleFor(qreal devicePixelRatio) const
{
    if (sheets.empty())
        return 0;
    const int wanted = int(std::lround(devicePixelRatio * 100));
    // Example with sheets 100 and 200: ratio 1.5 asks for 150 and gets 200; ratio 2.5 asks for
    // 250, finds none, and gets 200, the largest.
    const auto it = sheets.lower_bound(wanted);
    return it != sheets.end() ? it->first : sheets.rbegin()->first;
}

QImage Character::picture(int picture, qreal devicePixelRatio) const
{
    const int scale = scaleFor(devicePixelRatio);
    if (!scale || columns < 1 || picture < 0 || picture >= pictureCount)
        return {};
    const QImage &sheet = sheets.at(scale).image();
    if (sheet.isNull())
        return {};
    QImage image = sheet.copy(cell(picture, scale));
    image.setDevicePixelRatio(scale / 100.0);
    return image;
}

void Character::releaseSheets() const
{
    for (const auto &[scale, sheet] : sheets)
        sheet.release();
}

const CharacterAnimation *Character::animation(const QString &name) const
{
    for (const CharacterAnimation &a : animations)
        if (a.name == name)
            return &a;
    return nullptr;
}
