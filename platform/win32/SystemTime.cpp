// The scheduler's time on the system: the performance counter, and a waitable timer set to the
// next deadline. SetTimer would round every interval up to the system's tick of about 15.6 ms.
#include "SchedulerTime.h"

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

class SystemTime : public SchedulerTime {
public:
    SystemTime() : timer_(makeWaitableTimer())
    {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        frequency_ = frequency.QuadPart;
    }
    ~SystemTime() override
    {
        if (timer_)
            CloseHandle(timer_);
    }
    SystemTime(const SystemTime&) = delete;
    SystemTime& operator=(const SystemTime&) = delete;

    std::int64_t now() const override
    {
        LARGE_INTEGER counter;
        QueryPerformanceCounter(&counter);
        return counter.QuadPart;
    }

    std::int64_t countsPerSecond() const override { return frequency_; }

    // A negative due time is relative, in units of 100 ns; at least one unit, so it is never absolute.
    void wakeAt(std::int64_t moment) override
    {
        const std::int64_t remaining = std::max<std::int64_t>(moment - now(), 0);
        LARGE_INTEGER due;
        due.QuadPart = -std::max<std::int64_t>(remaining * HundredNanosecondsPerSecond / frequency_, 1);
        SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
    }

    void cancelWake() override { CancelWaitableTimer(timer_); }

    HANDLE waitHandle() const override { return timer_; }

private:
    HANDLE timer_;
    std::int64_t frequency_ = 1;
};

} // namespace

std::unique_ptr<SchedulerTime> systemTime()
{
    return std::make_unique<SystemTime>();
}

} // namespace platform
