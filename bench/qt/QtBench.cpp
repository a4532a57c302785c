// The Qt side of Bench.h.
#include "Bench.h"

#include "QtNative.h"

#include <QApplication>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <sys/resource.h>
#include <typeinfo>
#include <utility>

namespace bench {
namespace {

// Calls back on every paint event of the widgets given and of every widget in them, without their
// code taking part: a window whose children cover it opaquely gets no paint event of its own.
class PaintWatcher : public QObject {
public:
    using Callback = std::function<void(QObject* painted, QPaintEvent* event)>;

    PaintWatcher(const QWidgetList& widgets, Callback callback) : callback_(std::move(callback))
    {
        for (QWidget* widget : widgets) {
            widget->installEventFilter(this);
            for (QWidget* child : widget->findChildren<QWidget*>())
                child->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            callback_(watched, static_cast<QPaintEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    Callback callback_;
};

// The class's own name: the game's painted controls carry no meta-object of their own.
std::string kindOf(const QObject* object)
{
    const char* mangled = typeid(*object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(name.get()) : std::string(mangled);
}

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

// The frame is done from a 0-ms timer, once the painting pass that raised the first paint event
// has finished and been flushed.
std::optional<Clock::time_point> runUntilFirstFrame()
{
    QEventLoop loop;
    std::optional<Clock::time_point> firstFrame;
    bool painted = false;
    PaintWatcher watcher(QApplication::topLevelWidgets(), [&](QObject*, QPaintEvent*) {
        if (!std::exchange(painted, true))
            QTimer::singleShot(0, &loop, [&] {
                firstFrame = Clock::now();
                loop.quit();
            });
    });
    QTimer::singleShot(FirstFrameLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return firstFrame;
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

// The form's client area and every widget in it, by class.
void countPaints(const platform::Form& form, int milliseconds, const long& ticks)
{
    QWidget* client = platform::clientOf(form);
    std::map<std::string, PaintTally> tallies;
    PaintWatcher watcher({client}, [&](QObject* painted, QPaintEvent* event) {
        PaintTally& tally = tallies[painted == client ? "client area" : kindOf(painted)];
        ++tally.paints;
        for (const QRect& rect : event->region())
            tally.pixels += (long long)rect.width() * rect.height();
    });
    const long ticksBefore = ticks;
    runEventLoopFor(milliseconds);
    printPaints("repaints", milliseconds, ticks - ticksBefore, tallies,
                "    %-24s %8ld paints  %6.2f paints/tick  %9.0f px/tick\n");
}

} // namespace bench
