/*
 * Turns SIGTERM, SIGINT and SIGHUP into the exitRequested signal on the UI thread. Each handler
 * writes one byte to a socket pair; a notifier on the read end wakes the event loop, which drains
 * the bytes and emits. A session manager's commit-data request emits the same signal.
 */
#include "app/ExitRequests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Read end first, write end second; -1 while not open.
int g_pipe[2] = {-1, -1};

// Only async-signal-safe work here: the UI thread reads the byte and does the rest.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(g_pipe[1], &byte, 1);
}
} // namespace

ExitRequests::ExitRequests(QObject *parent) : QObject(parent)
{
    // Non-blocking, so a full buffer makes the handler's write fail instead of blocking it; one
    // unread byte is enough anyway.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) == 0) {
        m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &ExitRequests::readSignal);
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // Interrupted system calls are restarted rather than failing.
        action.sa_flags = SA_RESTART;
        for (int sig : {SIGTERM, SIGINT, SIGHUP})
            sigaction(sig, &action, nullptr);
    }
#ifndef QT_NO_SESSIONMANAGER
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager &) { emit exitRequested(); });
#endif
}

ExitRequests::~ExitRequests()
{
    // Default handling comes back before the descriptors close.
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, SIG_DFL);
    for (int &fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void ExitRequests::readSignal()
{
    char buffer[16];
    // Drains every byte, so several signals waiting at once give a single emission.
    while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
    emit exitRequested();
}
