#include "Timer.h"

#include "Backend.h"

namespace platform {

Timer::Timer(Form&) : clock_(backend::makeClock([this] { tick(); })) {}

Timer::~Timer() = default;

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled)
        clock_->stop();
    else if (!clock_->isRunning() && interval_ > 0)
        clock_->start(interval_);
}

void Timer::setInterval(int milliseconds)
{
    if (interval_ == milliseconds)
        return;
    interval_ = milliseconds;
    if (!enabled_)
        return;
    // An interval of 0 gives no ticks at all.
    if (milliseconds > 0)
        clock_->start(milliseconds);
    else
        clock_->stop();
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

bool Timer::clockRunning() const
{
    return clock_->isRunning();
}

int Timer::clockInterval() const
{
    return clock_->interval();
}

} // namespace platform
