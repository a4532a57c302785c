// What Qt itself costs for the same rhythm: a bare window whose three precise timers, at the fast
// speed's intervals, each repaint a plain rectangle of a reel's size. The game cannot go below this.
//   bench_reel_floor [SECONDS]   prints the phase line of Bench.h, "turning"
#include "Bench.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class PlainRectangle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkRed); }
};

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(456, 466);
    std::array<QTimer, 3> timers;
    long ticks = 0;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        auto* reel = new PlainRectangle(&window);
        reel->setGeometry(bench::ReelLefts[i], bench::ReelTop, bench::ReelWidths[i], bench::ReelHeight);
        timers[i].setTimerType(Qt::PreciseTimer);
        timers[i].setInterval(bench::FastIntervals[i]);
        QObject::connect(&timers[i], &QTimer::timeout, reel, [reel, &ticks] {
            ++ticks;
            reel->update();
        });
    }
    window.show();
    bench::runEventLoopFor(bench::SettleMs);
    for (QTimer& timer : timers)
        timer.start();
    bench::measurePhase("turning", seconds, ticks);
    return 0;
}
