/*
 * Installs one sigaction handler for the three signals, and the handler writes one byte into a
 * pipe. A QSocketNotifier owned by `app` watches the read end; in the event loop it drains the
 * pipe and calls quit.
 */
#include "quitsignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Both ends stay -1 until the pipe exists, so a second call finds a read end and returns at once.
int gSignalPipe[2] = {-1, -1};

// Runs inside the signal: only async-signal-safe calls, errno left as it was.
extern "C" void writeSignalToPipe(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: should the pipe be full, a quit is already on its way.
    [[maybe_unused]] const ssize_t ignored = ::write(gSignalPipe[1], &byte, 1);
    errno = savedErrno;
}
} // namespace

bool quitOnTerminationSignals(QCoreApplication *app)
{
    if (gSignalPipe[0] >= 0)
        return true;
    // Non-blocking, so the handler never waits and the draining read ends on an empty pipe.
    if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "Couldn't create the signal pipe:" << qt_error_string(errno);
        gSignalPipe[0] = gSignalPipe[1] = -1;
        return false;
    }
    auto *notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        unsigned char bytes[16];
        ssize_t count = 0;
        int signalNumber = 0;
        // Reads until the pipe is empty; if several signals arrive before one activation, only the
        // last number is logged.
        while ((count = ::read(gSignalPipe[0], bytes, sizeof bytes)) > 0)
            signalNumber = bytes[count - 1];
        qDebug() << "Quit on signal" << signalNumber;
        QCoreApplication::quit();
    });

    struct sigaction action = {};
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction previous = {};
        if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signalNumber, &action, nullptr) != 0) {
            qWarning() << "Couldn't handle signal" << signalNumber << qt_error_string(errno);
            ok = false;
        }
    }
    // False if any signal could not be handled; the pipe and notifier stay.
    return ok;
}
