// SetTimer would round every interval up to the system's tick of about 15.6 ms, hence the
// performance counter and a waitable timer.
#include "SystemTime.h"

#include "ClockScheduler.h"

#include <algorithm>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace platform {
namespace {

constexpr std::int64_t HundredNanosecondsPerSecond = 10'000'000;

// The high-resolution timer came with Windows 10 1803; older systems refuse the flag and get a
// plain one, which is only as fine as the system's tick.
HANDLE makeWaitableTimer()
{
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (!timer)
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    return timer;
}

SystemTime& programTime()
{
    static SystemTime time;
    return time;
}

} // namespace

SystemTime::SystemTime() : timer_(makeWaitableTimer())
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    frequency_ = frequency.QuadPart;
}

SystemTime::~SystemTime()
{
    if (timer_)
        CloseHandle(timer_);
}

std::int64_t SystemTime::now() const
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

// A negative due time is relative, in units of 100 ns; at least one unit, so it is never absolute.
void SystemTime::wakeAt(std::int64_t moment)
{
    const std::int64_t remaining = std::max<std::int64_t>(moment - now(), 0);
    LARGE_INTEGER due;
    due.QuadPart = -std::max<std::int64_t>(remaining * HundredNanosecondsPerSecond / frequency_, 1);
    SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
}

void SystemTime::cancelWake()
{
    CancelWaitableTimer(timer_);
}

HANDLE clockWaitHandle()
{
    return backend::clockScheduler().hasRunningClocks() ? programTime().waitHandle() : nullptr;
}

SchedulerTime& backend::schedulerTime()
{
    return programTime();
}

} // namespace platform
