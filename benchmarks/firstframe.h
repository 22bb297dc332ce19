#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

// Reports the first frame that the engine's root window shows: writes "frame" to stdout, which the
// benchmark runner times, and ends the process. With STARTUP_PROBE_LINGER_MS set, the process
// stays that long after the frame, so that the shader and QML caches written in the background
// are complete (the runner's warm-up starts). Returns false when there is no root window.
inline bool reportFirstFrame(QQmlApplicationEngine &engine)
{
    if (engine.rootObjects().isEmpty())
        return false;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static bool reported = false;
        if (reported)
            return;
        reported = true;
        std::fputs("frame\n", stdout);
        std::fflush(stdout);
        const int linger = qEnvironmentVariableIntValue("STARTUP_PROBE_LINGER_MS");
        QTimer::singleShot(linger, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    });
    return true;
}
