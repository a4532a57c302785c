#include "ClockScheduler.h"

#include <emscripten.h>

#include <algorithm>
#include <limits>

namespace platform {

ClockScheduler& ClockScheduler::instance()
{
    static ClockScheduler scheduler;
    return scheduler;
}

double ClockScheduler::now()
{
    return emscripten_get_now();
}

void ClockScheduler::add(ScheduledClock* clock)
{
    if (std::find(running_.begin(), running_.end(), clock) == running_.end())
        running_.push_back(clock);
}

void ClockScheduler::remove(ScheduledClock* clock)
{
    running_.erase(std::remove(running_.begin(), running_.end(), clock), running_.end());
}

double ClockScheduler::nextDeadline() const
{
    double earliest = std::numeric_limits<double>::infinity();
    for (const ScheduledClock* clock : running_)
        earliest = std::min(earliest, clock->deadline());
    return earliest;
}

void ClockScheduler::raiseDueTicks()
{
    const double moment = now();
    std::vector<ScheduledClock*> due;
    for (ScheduledClock* clock : running_)
        if (clock->deadline() <= moment)
            due.push_back(clock);
    std::sort(due.begin(), due.end(),
              [](const ScheduledClock* a, const ScheduledClock* b) { return a->deadline() < b->deadline(); });
    // A tick may stop, restart or destroy any clock, so each is looked up again before it ticks.
    for (ScheduledClock* clock : due)
        if (std::find(running_.begin(), running_.end(), clock) != running_.end() && clock->deadline() <= moment)
            clock->tick(moment);
}

ScheduledClock::~ScheduledClock()
{
    stop();
}

void ScheduledClock::start(int milliseconds)
{
    intervalMs_ = milliseconds;
    deadline_ = ClockScheduler::now() + std::max(milliseconds, 1);
    running_ = true;
    ClockScheduler::instance().add(this);
}

void ScheduledClock::stop()
{
    if (!running_)
        return;
    running_ = false;
    ClockScheduler::instance().remove(this);
}

// A whole interval or more behind, the beat starts again from now.
void ScheduledClock::tick(double now)
{
    deadline_ += std::max(intervalMs_, 1);
    if (deadline_ <= now)
        deadline_ = now + std::max(intervalMs_, 1);
    onTick_();
}

} // namespace platform
