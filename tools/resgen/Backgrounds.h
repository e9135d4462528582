#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The background pictures offered for the clock face. Each is 96 × 96 and dark enough that
// white hands and ticks stay readable on it.
namespace Backgrounds {

struct Picture
{
    QString fileName; // within graph/
    QImage image;
};

std::vector<Picture> all();

} // namespace Backgrounds
