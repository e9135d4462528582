#include "assistant/Character.h"

#include <cmath>

QSize Character::cellSize(QSize frameSize, int scalePercent)
{
    return {(frameSize.width() * scalePercent + 99) / 100,
            (frameSize.height() * scalePercent + 99) / 100};
}

QRect Character::cell(int picture, int scalePercent) const
{
    const QSize size = cellSize(frameSize, scalePercent);
    return {QPoint(picture % columns * size.width(), picture / columns * size.height()), size};
}

int Character::scaleFor(qreal devicePixelRatio) const
{
    if (sheets.empty())
        return 0;
    const int wanted = int(std::lround(devicePixelRatio * 100));
    const auto it = sheets.lower_bound(wanted);
    return it != sheets.end() ? it->first : sheets.rbegin()->first;
}

QImage Character::picture(int picture, qreal devicePixelRatio) const
{
    const int scale = scaleFor(devicePixelRatio);
    if (!scale || columns < 1 || picture < 0 || picture >= pictureCount)
        return {};
    QImage image = sheets.at(scale).copy(cell(picture, scale));
    image.setDevicePixelRatio(scale / 100.0);
    return image;
}

const CharacterAnimation *Character::animation(const QString &name) const
{
    for (const CharacterAnimation &a : animations)
        if (a.name == name)
            return &a;
    return nullptr;
}
