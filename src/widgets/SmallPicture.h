#pragma once

#include <QPixmap>

#include <functional>

class QPainter;

// The small pictures of the menus, buttons and lists: 16 x 16 on a transparent ground, drawn
// antialiased by `draw` in the picture's own pixels.
QPixmap drawSmallPicture(const std::function<void(QPainter &)> &draw);
