#pragma once

#include <QObject>

namespace platform {

// Whether the person is not to be disturbed now, and how long ago they last touched the keyboard
// or the pointer. Busy while the active window is full-screen (a presentation, a film, a call)
// or the desktop's do-not-disturb is on. The program's watcher feeds it from the system; tests
// feed it by hand.
class Presence : public QObject
{
    Q_OBJECT

public:
    enum Source
    {
        FullScreen = 0x1,
        DoNotDisturb = 0x2,
    };

    explicit Presence(QObject *parent = nullptr) : QObject(parent) {}

    bool isBusy() const { return m_busy != 0; }
    // What `source` says now; busyChanged() follows when the answer of all sources changes.
    void setBusy(Source source, bool busy);

    // Asks for the time since the last input; idleAnswered() follows, at once or later, with -1
    // when nothing can tell. Here it answers setIdleMs()'s value at once.
    virtual void askIdle();
    void setIdleMs(qint64 ms) { m_idleMs = ms; }

signals:
    void busyChanged(bool busy);
    void idleAnswered(qint64 idleMs);

private:
    int m_busy = 0;
    qint64 m_idleMs = -1;
};

} // namespace platform
