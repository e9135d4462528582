/*
 * Works out where windows go on the screens and sets the clock's layer. fitOnScreens clamps a
 * top-left corner into each screen and keeps the nearest result. placeAfterScreenChange uses it on
 * the screens after a change, and on the screens before it to tell whether the window was already
 * partly off screen. screenRects supplies the screen list from Qt.
 */
#include "clock/Placement.h"

#include "clock/ClockWindow.h"
#include "platform/DesktopLayer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

void SetTopmost(ClockWindow &clock, QWidget *window, bool ontop)
{
    clock.showFullAlpha();
    platform::setDesktopLayer(window, ontop ? platform::Layer::AboveAll : platform::Layer::Desktop);
}

QPoint fitOnScreens(const QPoint &place, const QSize &size, const QList<QRect> &screens)
{
    QPoint best = place;
    // With no screens the loop never runs, and the place comes back unchanged.
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &screen : screens) {
        // Taking the larger value keeps std::clamp's bounds in order when the window is wider than
        // the screen. A 200-wide window on a screen spanning 0..99 gets maxX = max(0, 100 - 200) =
        // 0, so its left edge sits on the screen's left edge.
        const int maxX = std::max(screen.left(), screen.right() + 1 - size.width());
        const int maxY = std::max(screen.top(), screen.bottom() + 1 - size.height());
        const QPoint fitted(std::clamp(place.x(), screen.left(), maxX),
                            std::clamp(place.y(), screen.top(), maxY));
        const qint64 dx = fitted.x() - place.x();
        const qint64 dy = fitted.y() - place.y();
        const qint64 distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = fitted;
        }
    }
    return best;
}

QPoint placeAfterScreenChange(const QRect &window, const QList<QRect> &before,
                              const QList<QRect> &after)
{
    const QPoint place = window.topLeft();
    const QPoint fitted = fitOnScreens(place, window.size(), after);
    if (fitted == place)
        return place;
    const bool wasWhole = fitOnScreens(place, window.size(), before) == place;
    const bool itsScreensStay = std::all_of(before.cbegin(), before.cend(), [&](const QRect &s) {
        return !s.intersects(window) || after.contains(s);
    });
    return !wasWhole && itsScreensStay ? place : fitted;
}

QList<QRect> screenRects()
{
    QList<QRect> rects;
    // A screen of no size (X11 without any monitor on, for a moment) holds no window.
    for (const QScreen *screen : QGuiApplication::screens())
        if (!screen->geometry().isEmpty())
            rects.append(screen->geometry());
    return rects;
}
