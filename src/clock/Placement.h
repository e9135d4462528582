#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class ClockWindow;
class QWidget;

// Gives the clock its full alpha, whichever window is placed, then puts `window` above every
// other window (ontop) or on the desktop beneath all of them.
void SetTopmost(ClockWindow &clock, QWidget *window, bool ontop);

// A place (pixels) from which a window of `size` is wholly on one of `screens`: the place
// itself when it is, else the nearest such place on the nearest screen.
QPoint fitOnScreens(const QPoint &place, const QSize &size, const QList<QRect> &screens);
