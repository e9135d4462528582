/*
 * Watches Qt's screen signals and, through one single-shot timer with a zero interval, runs follow
 * once after a burst of them. follow reads the new screen rects, swaps them into m_screens and
 * moves each shown ordinary top-level window by placeAfterScreenChange.
 */
#include "clock/ScreenFollower.h"

#include "clock/Placement.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <utility>

ScreenFollower::ScreenFollower(QObject *parent)
    : QObject(parent), m_screens(screenRects()), m_pending(new QTimer(this))
{
    m_pending->setSingleShot(true);
    m_pending->setInterval(0);
    connect(m_pending, &QTimer::timeout, this, &ScreenFollower::follow);
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    // A screen added later is watched like the first ones, so its own geometry changes also reach
    // the timer.
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        m_pending->start();
    });
    connect(qApp, &QGuiApplication::screenRemoved, m_pending, qOverload<>(&QTimer::start));
}

void ScreenFollower::watch(QScreen *screen)
{
    const auto later = qOverload<>(&QTimer::start);
    connect(screen, &QScreen::geometryChanged, m_pending, later);
    connect(screen, &QScreen::availableGeometryChanged, m_pending, later);
    connect(screen, &QScreen::virtualGeometryChanged, m_pending, later);
}

void ScreenFollower::follow()
{
    // Stopping the timer means a direct call to follow also drops a fit that is already queued.
    m_pending->stop();
    const QList<QRect> after = screenRects();
    // An empty list leaves m_screens as it was, so the next fit is measured against the screens
    // from before the gap.
    if (after.isEmpty())
        return;
    const QList<QRect> before = std::exchange(m_screens, after);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A pop-up menu or tip closes on its own and is placed each time it opens; a maximised or
        // full-screen window is fitted to its screen by the window manager.
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || type == Qt::Popup || type == Qt::ToolTip ||
            (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            continue;
        const QRect frame = window->frameGeometry();
        const QPoint place = placeAfterScreenChange(frame, before, after);
        if (place != frame.topLeft())
            window->move(place);
    }
}
