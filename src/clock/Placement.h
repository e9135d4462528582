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

// Where a window whose frame is `window` goes when the screens change from `before` to `after`:
// one that is wholly on a screen stays; one that is not is fitted (fitOnScreens), unless it was
// not wholly on a screen before the change either and every screen it touched then is still
// there, unchanged: the person left it partly off screen, and it stays so. Without screens after
// the change, nothing moves.
QPoint placeAfterScreenChange(const QRect &window, const QList<QRect> &before,
                              const QList<QRect> &after);

// The geometry of every screen the application sees that has a size, in pixels of the virtual
// desktop.
QList<QRect> screenRects();
