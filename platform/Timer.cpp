#include "Timer.h"

#include <QTimer>

namespace platform {

Timer::Timer(Form&) : clock_(std::make_unique<QTimer>())
{
    // The reels' rhythm is the game: a coarse timer would let them drift by several milliseconds.
    clock_->setTimerType(Qt::PreciseTimer);
    QObject::connect(clock_.get(), &QTimer::timeout, clock_.get(), [this] { tick(); });
}

Timer::~Timer() = default;

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled)
        clock_->stop();
    else if (!clock_->isActive() && interval_ > 0)
        clock_->start(interval_);
}

void Timer::setInterval(int milliseconds)
{
    if (interval_ == milliseconds)
        return;
    interval_ = milliseconds;
    clock_->setInterval(milliseconds);
    if (enabled_ && !clock_->isActive() && milliseconds > 0)
        clock_->start();
}

void Timer::setTickHandler(Handler handler)
{
    tickHandler_ = std::move(handler);
}

void Timer::tick()
{
    if (enabled_)
        raiseEvent(tickHandler_);
}

} // namespace platform
