#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>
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
            connect(window, &QQuickWindow::frameSwapped, this, &FirstFrameProbe::report);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report()
    {
        if (m_reported)
            return;
        m_reported = true;
        std::fputs("frame\n", stdout);
        std::fflush(stdout);
        const int linger = qEnvironmentVariableIntValue("STARTUP_PROBE_LINGER_MS");
        QTimer::singleShot(linger, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    }

    QQuickWindow *m_window = nullptr;
    bool m_reported = false;
};

inline void installFirstFrameProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(QCoreApplication::instance()));
}
