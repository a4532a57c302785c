// The reels' beat: a precise QTimer, as a coarse one would let them drift by several milliseconds.
#include "Backend.h"

#include <QTimer>

namespace platform {
namespace {

class QtClock : public Clock {
public:
    explicit QtClock(Handler onTick)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(onTick));
    }

    void start(int milliseconds) override { timer_.start(milliseconds); }
    void stop() override { timer_.stop(); }
    bool isRunning() const override { return timer_.isActive(); }
    int interval() const override { return timer_.interval(); }

private:
    QTimer timer_;
};

} // namespace

namespace backend {

std::unique_ptr<Clock> makeClock(Handler onTick)
{
    return std::make_unique<QtClock>(std::move(onTick));
}

} // namespace backend
} // namespace platform
