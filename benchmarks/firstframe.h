#pragma once

#include "proctime.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <unistd.h>

// Watches the program's first Qt Quick window and reports its first frame: writes "frame" to
// stdout, which the benchmark runner times, and ends the process. With STARTUP_PROBE_LINGER_MS
// set, the process stays that long after the frame, so that the shader and QML caches written in
// the background are complete (the runner's warm-up starts), and what the program makes after
// its first frame is made. Right after "frame" it writes "cpu-ms N", the processor time used up
// to the frame, and just before it ends "peak-rss N", the largest resident set of its life in KiB. Install it with
// Q_COREAPP_STARTUP_FUNCTION(installFirstFrameProbe), so that the program itself stays unchanged.
// VmHWM of /proc/self/status: the peak resident set size in KiB (0 where there is none).
inline long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Processor time this process has used so far, in ms (-1 where there is no /proc).
inline double processorMs()
{
    return processorMsOf();
}

class FirstFrameProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QQuickWindow *>(watched);
        if (window && !m_window) {
            m_window = window;
            // Direct: reported on the render thread the moment the frame is on screen, not when
            // the GUI thread next gets round to it.
            connect(window, &QQuickWindow::frameSwapped, this, &FirstFrameProbe::report,
                    Qt::DirectConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report()
    {
        if (m_reported.exchange(true))
            return;
        std::fputs("frame\n", stdout);
        std::fprintf(stdout, "cpu-ms %.0f\n", processorMs());
        std::fflush(stdout);
        const int linger = qEnvironmentVariableIntValue("STARTUP_PROBE_LINGER_MS");
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [linger] {
                QTimer::singleShot(linger, QCoreApplication::instance(), [] {
                    std::fprintf(stdout, "peak-rss %ld\n", peakResidentKiB());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            },
            Qt::QueuedConnection);
    }

    QQuickWindow *m_window = nullptr;
    std::atomic<bool> m_reported {false};
};

inline void installFirstFrameProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(QCoreApplication::instance()));
}
