#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the platform's requests to end the program (SIGTERM, SIGINT and SIGHUP, sent at log-off
// and shut-down, and the session manager's quit) into one Qt signal on the UI thread.
class ExitRequests : public QObject
{
    Q_OBJECT

public:
    explicit ExitRequests(QObject *parent = nullptr);
    ~ExitRequests() override;

signals:
    void exitRequested();

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
