#include "FirstFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace bench {
namespace {

// A window that has not painted by then never will; the figure would be meaningless anyway.
constexpr int FirstFrameLimitMs = 20000;
constexpr double NanosecondsPerMillisecond = 1e6;

} // namespace

// No parent: the watcher lives on its caller's stack, and a window deleted first must not free it.
FirstFrameWatcher::FirstFrameWatcher(QWidget* window, std::function<void()> onFirstFrame)
    : onFirstFrame_(std::move(onFirstFrame))
{
    // A window whose children cover it opaquely gets no paint event of its own: watch them all.
    window->installEventFilter(this);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool FirstFrameWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, [this] { onFirstFrame_(); });
    }
    return QObject::eventFilter(watched, event);
}

bool waitForFirstFrame(QWidget* window)
{
    QEventLoop loop;
    FirstFrameWatcher watcher(window, [&loop] { loop.quit(); });
    QTimer::singleShot(FirstFrameLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return watcher.painted();
}

int runUntilFirstFrame(QWidget* window, const QElapsedTimer& sinceMain)
{
    qint64 firstFrameNs = -1;
    FirstFrameWatcher watcher(window, [&] {
        firstFrameNs = sinceMain.nsecsElapsed();
        QCoreApplication::quit();
    });
    QTimer::singleShot(FirstFrameLimitMs, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    if (firstFrameNs < 0) {
        std::fprintf(stderr, "no frame painted within %d ms\n", FirstFrameLimitMs);
        return 1;
    }
    std::printf("first_frame_ms %.3f\n", double(firstFrameNs) / NanosecondsPerMillisecond);
    return 0;
}

} // namespace bench
