#pragma once

#include <QObject>

namespace platform {

// Whether anybody can see the screen. Several sources may hide it at once (the X server's screen
// saver, a locked session, the desktop's screen-saver service); it counts as hidden while any of
// them says so. The program's watcher feeds it from the system; tests feed it by hand.
class ScreenState : public QObject
{
    Q_OBJECT

public:
    enum Source
    {
        XScreenSaver = 0x1,
        SessionLock = 0x2,
        FreedesktopScreenSaver = 0x4,
        GnomeScreenSaver = 0x8,
    };

    explicit ScreenState(QObject *parent = nullptr) : QObject(parent) {}

    bool isHidden() const { return m_hiding != 0; }
    // What `source` says now; hiddenChanged() follows when the answer of all sources changes.
    void setHiding(Source source, bool hiding);

signals:
    void hiddenChanged(bool hidden);

private:
    int m_hiding = 0;
};

} // namespace platform
