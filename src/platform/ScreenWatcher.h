#pragma once

#include "platform/ScreenState.h"

#include <QAbstractNativeEventFilter>
#include <QString>
#include <QVariantMap>

struct xcb_connection_t;

namespace platform {

// Feeds a ScreenState from the system: the X server's screen saver (the MIT-SCREEN-SAVER
// extension's notify events), logind's LockedHint of this program's session on the system bus,
// and the ActiveChanged signals of the session's screen-saver services (freedesktop and GNOME).
// A source that is not there (no X server, no system bus, no such service) is left out quietly.
class ScreenWatcher : public ScreenState, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit ScreenWatcher(QObject *parent = nullptr);
    ~ScreenWatcher() override;

    // Starts watching, and asks each source for its present state.
    void start();

private slots:
    void lockPropertiesChanged(const QString &interface, const QVariantMap &changed,
                               const QStringList &invalidated);
    void freedesktopSaverChanged(bool active);
    void gnomeSaverChanged(bool active);

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void watchXScreenSaver();
    void watchSessionLock();
    void askLockedHint();
    void watchSaverService(Source source, const QString &service, const QString &path,
                           const char *slot);

    bool m_started = false;
    xcb_connection_t *m_xcb = nullptr;
    int m_saverNotify = -1; // the notify event's type on this connection
    QString m_sessionPath;
};

} // namespace platform
