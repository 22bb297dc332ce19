#pragma once

// Frames of a Qt Quick window for the benchmarks that drive the real main window: waiting on the
// event loop, counting swapped frames and timing the first frame after a change.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <algorithm>
#include <atomic>
#include <functional>

// Runs the event loop until `done` or `timeoutMs`; false on timeout. The benchmarks drive the
// window from main() without QCoreApplication::exec(), where processEvents() never deletes what
// was given to deleteLater() from main() itself (a page that a loader drops, for one): such
// objects are deleted here, as the application's own event loop deletes them, so that what is
// measured does not pile up every page ever made.
inline bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Counts the frames the window swaps and times the first one after start() whose scene was
// taken over from the GUI thread after start(): a frame already under way when start() was
// called does not count. (The scene is taken over while the GUI thread waits, so such a frame
// shows everything the GUI thread did before it got back to its event loop.)
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(QQuickWindow *window)
    {
        connect(
            window, &QQuickWindow::afterSynchronizing, this,
            [this] {
                if (m_armed)
                    m_synced = true;
            },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                ++m_frames;
                if (m_synced.exchange(false) && m_armed.exchange(false))
                    m_firstFrameNs = m_timer.nsecsElapsed();
            },
            Qt::DirectConnection);
    }

    void start()
    {
        m_firstFrameNs = -1;
        m_synced = false;
        m_timer.start();
        m_armed = true;
    }
    qint64 elapsedNs() const { return m_timer.nsecsElapsed(); }
    qint64 firstFrameNs() const { return m_firstFrameNs; }
    int frames() const { return m_frames; }

private:
    QElapsedTimer m_timer;
    std::atomic<bool> m_armed {false};
    std::atomic<bool> m_synced {false};
    std::atomic<qint64> m_firstFrameNs {-1};
    std::atomic<int> m_frames {0};
};

// The longest time a window goes without a frame while it is asked to draw without pause: each
// frame asks for the next one, so that a frame comes as soon as the GUI thread lets it, and a
// longer gap is time the GUI thread was busy (a window at rest would draw nothing of its own).
class GapWatch : public QObject
{
public:
    explicit GapWatch(QQuickWindow *window)
        : m_window(window)
    {
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (!m_drawing)
                    return;
                const qint64 now = m_clock.nsecsElapsed();
                if (now - m_last > m_longest)
                    m_longest = now - m_last;
                // of a gap under way at the mark, the part after it
                const qint64 sinceMark = now - std::max<qint64>(m_last, m_mark);
                if (m_mark >= 0 && sinceMark > m_longestSinceMark)
                    m_longestSinceMark = sinceMark;
                m_last = now;
                // Swapped on the render thread, where the window must not be touched.
                QMetaObject::invokeMethod(m_window, "update", Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }

    // From now on the window draws without pause; the time until its first frame counts as a gap.
    void start()
    {
        m_longest = 0;
        m_mark = -1;
        m_longestSinceMark = 0;
        m_clock.start();
        m_last = 0;
        m_drawing = true;
        m_window->update();
    }
    void stop() { m_drawing = false; }
    // From now on the longest gap is also kept apart: longestSinceMarkMs().
    void mark() { m_mark = m_clock.nsecsElapsed(); }
    double longestMs() const { return m_longest / 1e6; }
    double longestSinceMarkMs() const { return m_longestSinceMark / 1e6; }

private:
    QQuickWindow *m_window;
    QElapsedTimer m_clock;
    std::atomic<bool> m_drawing {false};
    std::atomic<qint64> m_last {0};
    std::atomic<qint64> m_longest {0};
    std::atomic<qint64> m_mark {-1};
    std::atomic<qint64> m_longestSinceMark {0};
};

// Waits until the window has drawn no frame for `quietMs`: no transition or animation runs, so
// the next frame is one that the next push causes.
inline bool waitQuiet(const FrameWatch &watch, int quietMs = 150)
{
    int last = watch.frames();
    QElapsedTimer quiet;
    quiet.start();
    return waitFor([&] {
        if (watch.frames() != last) {
            last = watch.frames();
            quiet.restart();
        }
        return quiet.elapsed() >= quietMs;
    });
}
