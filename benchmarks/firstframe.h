#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <cstdio>

// Watches the program's first Qt Quick window and reports its first frame: writes "frame" to
// stdout, which the benchmark runner times, and ends the process. With STARTUP_PROBE_LINGER_MS
// set, the process stays that long after the frame, so that the shader and QML caches written in
// the background are complete (the runner's warm-up starts). Install it with
// Q_COREAPP_STARTUP_FUNCTION(installFirstFrameProbe), so that the program itself stays unchanged.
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
        std::fflush(stdout);
        const int linger = qEnvironmentVariableIntValue("STARTUP_PROBE_LINGER_MS");
        QMetaObject::invokeMethod(QCoreApplication::instance(), [linger] {
            QTimer::singleShot(linger, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }, Qt::QueuedConnection);
    }

    QQuickWindow *m_window = nullptr;
    std::atomic<bool> m_reported{false};
};

inline void installFirstFrameProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(QCoreApplication::instance()));
}
