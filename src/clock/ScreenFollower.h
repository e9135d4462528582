#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QScreen;
class QTimer;

// Keeps the program's windows on the screens while it runs. When a screen goes, or a screen's
// geometry or the virtual desktop changes, every shown top-level window (the clock, the alerts,
// the list, the editor, the dialogs, the assistant) that no longer shows whole on a screen moves
// to the nearest place where it does, by the rule the start-up uses (placeAfterScreenChange).
// Nothing but a change of the screens moves a window, and a move is never undone when a screen
// comes back. The clock's place is stored at the next save, as after a drag.
class ScreenFollower : public QObject
{
    Q_OBJECT

public:
    explicit ScreenFollower(QObject *parent = nullptr);

    // The windows are fitted to the screens as they are now, measured against the screens as they
    // were at the last fit. Runs on its own, once per turn of the event loop, after any change.
    void follow();

private:
    void watch(QScreen *screen);

    // The screens at the last fit; kept through a moment without any screen.
    QList<QRect> m_screens;
    // One fit for the several signals one change of the screens brings.
    QTimer *m_pending;
};
