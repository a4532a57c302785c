// Knows when a window has painted its first frame, without the window's code taking part.
#pragma once

#include <QObject>
#include <functional>

class QElapsedTimer;
class QWidget;

namespace bench {

// Watches the paint events of the window and of every widget in it. The action runs once, from a
// 0-ms timer, so that the painting pass that raised the first paint event has finished and been
// flushed by then.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QWidget* window, std::function<void()> onFirstFrame);

    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onFirstFrame_;
    bool painted_ = false;
};

// Runs a local event loop until the window's first frame; false if none came in time.
bool waitForFirstFrame(QWidget* window);

// For the start-up programs: runs the application until the first frame, prints
// "first_frame_ms <ms since main>" and returns the exit code: 0, or 1 when no frame came in time.
int runUntilFirstFrame(QWidget* window, const QElapsedTimer& sinceMain);

} // namespace bench
