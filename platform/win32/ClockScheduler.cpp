#include "ClockScheduler.h"

#include <algorithm>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace platform {
namespace {

constexpr std::int64_t HundredNanosecondsPerSecond = 10'000'000;
constexpr std::int64_t MillisecondsPerSecond = 1000;

// The high-resolution timer came with Windows 10 1803; older systems refuse the flag and get a
// plain one, which is only as fine as the system's tick.
HANDLE makeWaitableTimer()
{
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (!timer)
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    return timer;
}

} // namespace

ClockScheduler& ClockScheduler::instance()
{
    static ClockScheduler scheduler;
    return scheduler;
}

ClockScheduler::ClockScheduler() : timer_(makeWaitableTimer())
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    frequency_ = frequency.QuadPart;
}

ClockScheduler::~ClockScheduler()
{
    if (timer_)
        CloseHandle(timer_);
}

std::int64_t ClockScheduler::now() const
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

std::int64_t ClockScheduler::countsFromMilliseconds(int milliseconds) const
{
    return std::int64_t(milliseconds) * frequency_ / MillisecondsPerSecond;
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

HANDLE ClockScheduler::waitHandle() const
{
    return running_.empty() ? nullptr : timer_;
}

void ClockScheduler::rearm()
{
    if (running_.empty()) {
        if (armed_)
            CancelWaitableTimer(timer_);
        armed_ = false;
        return;
    }
    std::int64_t earliest = running_.front()->deadline();
    for (const ScheduledClock* clock : running_)
        earliest = std::min(earliest, clock->deadline());
    // A negative due time is relative, in units of 100 ns; at least one unit, so it is never absolute.
    const std::int64_t remaining = std::max<std::int64_t>(earliest - now(), 0);
    LARGE_INTEGER due;
    due.QuadPart = -std::max<std::int64_t>(remaining * HundredNanosecondsPerSecond / frequency_, 1);
    SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
    armed_ = true;
}

void ClockScheduler::raiseDueTicks(bool timerSignalled)
{
    const std::int64_t moment = now();
    std::vector<ScheduledClock*> due;
    for (ScheduledClock* clock : running_)
        if (clock->deadline() <= moment)
            due.push_back(clock);
    if (due.empty() && !timerSignalled)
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
    ClockScheduler& scheduler = ClockScheduler::instance();
    intervalMs_ = milliseconds;
    intervalCounts_ = std::max<std::int64_t>(scheduler.countsFromMilliseconds(milliseconds), 1);
    deadline_ = scheduler.now() + intervalCounts_;
    running_ = true;
    scheduler.add(this);
}

void ScheduledClock::stop()
{
    if (!running_)
        return;
    running_ = false;
    ClockScheduler::instance().remove(this);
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
