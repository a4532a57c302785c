// The Qt side of Bench.h.
#include "Bench.h"

#include "QtNative.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <sys/resource.h>
#include <typeinfo>

namespace bench {
namespace {

// Watches the paint events of every top-level window and of every widget in it: a window whose
// children cover it opaquely gets no paint event of its own. The frame is done from a 0-ms timer,
// once the painting pass that raised the first paint event has finished and been flushed.
class FirstFrameWatcher : public QObject {
public:
    explicit FirstFrameWatcher(QEventLoop& loop) : loop_(loop)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->installEventFilter(this);
            for (QWidget* child : window->findChildren<QWidget*>())
                child->installEventFilter(this);
        }
    }

    std::optional<Clock::time_point> firstFrame;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] {
                firstFrame = Clock::now();
                loop_.quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
    bool painted_ = false;
};

// The class's own name: the game's painted controls carry no meta-object of their own.
std::string kindOf(const QObject* object)
{
    const char* mangled = typeid(*object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(name.get()) : std::string(mangled);
}

// The paint events of the form's client area and of every widget in it, by class.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* client) : client_(client)
    {
        client->installEventFilter(this);
        for (QWidget* child : client->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    std::map<std::string, PaintTally> tallies;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            PaintTally& tally = tallies[watched == client_ ? "client area" : kindOf(watched)];
            ++tally.paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                tally.pixels += (long long)rect.width() * rect.height();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* client_;
};

double seconds(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

} // namespace

// A precise timer: a coarse one may end a 10 s phase half a second late.
void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

std::optional<Clock::time_point> runUntilFirstFrame()
{
    QEventLoop loop;
    FirstFrameWatcher watcher(loop);
    QTimer::singleShot(FirstFrameLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return watcher.firstFrame;
}

CpuUse processCpuUse()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {seconds(usage.ru_utime), seconds(usage.ru_stime), usage.ru_nvcsw + usage.ru_nivcsw};
}

std::string systemName()
{
    return "platform " + QGuiApplication::platformName().toStdString();
}

void countPaints(const platform::Form& form, int milliseconds, const long& ticks)
{
    const long ticksBefore = ticks;
    PaintCounter counter(platform::clientOf(form));
    runEventLoopFor(milliseconds);
    const long counted = ticks - ticksBefore;
    const std::string title = "  repaints while the reels turn, over " + std::to_string(milliseconds) + " ms (" +
                              std::to_string(counted) + " ticks):\n";
    printPaints(title.c_str(), counter.tallies, counted, "    %-24s %8ld paints  %6.2f paints/tick  %9.0f px/tick\n");
}

} // namespace bench
