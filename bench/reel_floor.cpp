// What Qt itself costs for the same rhythm: a bare window whose three precise timers, at the fast
// speed's intervals, each repaint a plain rectangle of a reel's size. The game cannot go below this.
#include "BenchOptions.h"
#include "CpuTime.h"
#include "EventLoopWait.h"
#include "ShownGame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>

namespace {

constexpr int DefaultSeconds = 10;
constexpr int MillisecondsPerSecond = 1000;
constexpr double NanosecondsPerSecond = 1e9;
constexpr double Percent = 100.0;
constexpr std::array<int, 3> FastIntervals = {65, 60, 70};
// A reel's column of cells in the game's client area, in pixels.
constexpr std::array<int, 3> ReelLefts = {32, 168, 296};
constexpr std::array<int, 3> ReelWidths = {129, 121, 121};
constexpr int ReelTop = 96;
constexpr int ReelHeight = 195;

class PlainRectangle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkRed); }
};

} // namespace

int main(int argc, char** argv)
{
    const int seconds = bench::intOption(argc, argv, "seconds", DefaultSeconds);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(456, 466);
    std::array<QTimer, 3> timers;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        auto* reel = new PlainRectangle(&window);
        reel->setGeometry(ReelLefts[i], ReelTop, ReelWidths[i], ReelHeight);
        timers[i].setTimerType(Qt::PreciseTimer);
        timers[i].setInterval(FastIntervals[i]);
        QObject::connect(&timers[i], &QTimer::timeout, reel, [reel] { reel->update(); });
    }
    window.show();
    bench::runEventLoopFor(bench::SettleMs);

    for (QTimer& timer : timers)
        timer.start();
    const bench::CpuUse before = bench::processCpuUse();
    QElapsedTimer wall;
    wall.start();
    bench::runEventLoopFor(seconds * MillisecondsPerSecond);
    const double cpuSeconds = (bench::processCpuUse() - before).seconds();
    const double wallSeconds = double(wall.nsecsElapsed()) / NanosecondsPerSecond;
    std::printf("%s %.4f\n", "floor_percent", Percent * cpuSeconds / wallSeconds);
    return 0;
}
