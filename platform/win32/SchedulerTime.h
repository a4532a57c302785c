// What the clock scheduler reads the time from and how it is woken at a deadline: the system's
// performance counter and one waitable timer, or a test's own time.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

namespace platform {

class SchedulerTime {
public:
    virtual ~SchedulerTime() = default;

    // Now, in counts of the time source.
    virtual std::int64_t now() const = 0;
    virtual std::int64_t countsPerSecond() const = 0;

    // The message loop is to wake at this moment, in the same counts; replaces any earlier wake-up.
    virtual void wakeAt(std::int64_t moment) = 0;
    virtual void cancelWake() = 0;
    // What the message loop waits on; null if nothing can be waited on.
    virtual HANDLE waitHandle() const = 0;
};

// The performance counter and a high-resolution waitable timer where the system has one.
std::unique_ptr<SchedulerTime> systemTime();

} // namespace platform
