#include "ClockScheduler.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::int64_t MillisecondsPerSecond = 1000;

} // namespace

std::int64_t ClockScheduler::now() const
{
    return time_.now();
}

std::int64_t ClockScheduler::countsFromMilliseconds(int milliseconds) const
{
    return std::int64_t(milliseconds) * time_.countsPerSecond() / MillisecondsPerSecond;
}

void ClockScheduler::add(ScheduledClock* clock)
{
    if (std::find(running_.begin(), running_.end(), clock) == running_.end())
        running_.push_back(clock);
    rearm();
}

void ClockScheduler::remove(ScheduledClock* clock)
{
    running_.erase(std::remove(running_.begin(), running_.end(), clock), running_.end());
    rearm();
}

void ClockScheduler::rearm()
{
    if (running_.empty()) {
        if (armed_)
            time_.cancelWake();
        armed_ = false;
        return;
    }
    std::int64_t earliest = running_.front()->deadline();
    for (const ScheduledClock* clock : running_)
        earliest = std::min(earliest, clock->deadline());
    time_.wakeAt(earliest);
    armed_ = true;
}

void ClockScheduler::raiseDueTicks(bool wakeCame)
{
    const std::int64_t moment = now();
    std::vector<ScheduledClock*> due;
    for (ScheduledClock* clock : running_)
        if (clock->deadline() <= moment)
            due.push_back(clock);
    if (due.empty() && !wakeCame)
        return;
    std::sort(due.begin(), due.end(),
              [](const ScheduledClock* a, const ScheduledClock* b) { return a->deadline() < b->deadline(); });
    // A tick may stop, restart or destroy any clock, so each is looked up again before it ticks.
    for (ScheduledClock* clock : due)
        if (std::find(running_.begin(), running_.end(), clock) != running_.end() && clock->deadline() <= moment)
            clock->tick(moment);
    rearm();
}

ScheduledClock::~ScheduledClock()
{
    stop();
}

void ScheduledClock::start(int milliseconds)
{
    intervalMs_ = milliseconds;
    intervalCounts_ = std::max<std::int64_t>(scheduler_.countsFromMilliseconds(milliseconds), 1);
    deadline_ = scheduler_.now() + intervalCounts_;
    running_ = true;
    scheduler_.add(this);
}

void ScheduledClock::stop()
{
    if (!running_)
        return;
    running_ = false;
    scheduler_.remove(this);
}

// A whole interval or more behind, the beat starts again from now, so that the missed ticks
// neither come in a burst nor leave the next one hard on the heels of this one.
void ScheduledClock::tick(std::int64_t now)
{
    deadline_ += intervalCounts_;
    if (deadline_ <= now)
        deadline_ = now + intervalCounts_;
    onTick_();
}

} // namespace platform
