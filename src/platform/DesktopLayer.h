#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

namespace platform {

enum class Layer
{
    AboveAll, // stays above every other window
    Desktop,  // sits on the desktop beneath every other window
};

// Puts a top-level window into `layer`, whether it is shown yet or not, and keeps it out of the
// taskbar and the pager.
void setDesktopLayer(QWidget *window, Layer layer);

// Keeps a shown window out of the taskbar and the pager; from its show event on, before the
// window is mapped, it is out of them from the start.
void skipTaskbarAndPager(QWidget *window);

// Gives a shown window the focus as a pager or taskbar does when the person picks a window: an
// alert that opens while the person types in another program reaches them. A request of the
// program's own (Qt's requestActivate) carries the program's last user time, and openbox's
// focus-stealing prevention refuses it once the person has used another window since. Asked as
// soon as the window manager has mapped the window (looked at every 50 ms, for at most 5 s).
void activateAsChosen(QWidget *window, int attempt = 0);

// Keeps the keyboard with a modal window. A click on a window that a modal window blocks makes
// the window manager give that window the focus, where keys are lost (Qt hands no input to a
// blocked window, and its own request to activate the modal window carries the time of its
// last event, which the window manager or the X server may find too old). The modal window is
// made active again instead, as a person expects. Likewise a click into the modal window while
// it is not the active window (the focus left with the window manager) makes it active.
class ModalFocusKeeper : public QObject, private QAbstractNativeEventFilter
{
public:
    // Watches the whole application from here on.
    explicit ModalFocusKeeper(QObject *parent = nullptr);
    ~ModalFocusKeeper() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;
    // Activates the modal window once the window manager is done with the click at hand.
    void activateLater(QWidget *modal);
};

// Sees every window of the program through to its mapping by the window manager. openbox 3.6
// moves the events already waiting into a queue of its own at the end of its start-up and then
// sleeps until another event arrives: a window shown while it was starting (a program started
// with the session) stays unmapped until then. While a shown window is still unmapped, a
// harmless request goes to the window manager every 200 ms (for at most 15 s), which wakes it,
// and the request it had held back is served first. A window the window manager takes at once
// costs one check.
class MapRequestNudge : public QObject
{
public:
    // Watches the whole application from here on.
    explicit MapRequestNudge(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *window, int attempt);
};

} // namespace platform
