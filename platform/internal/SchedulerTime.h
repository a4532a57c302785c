// What the clock scheduler reads the time from and how it has the loop woken at a deadline: each
// backend's own (the performance counter and a waitable timer, the page's clock), or a test's.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "platform/internal/ is the forms layer's own: the game includes only the headers in platform/"
#endif

#include <cstdint>

namespace platform {

class SchedulerTime {
public:
    virtual ~SchedulerTime() = default;

    // Now, in counts of the time source.
    virtual std::int64_t now() const = 0;
    virtual std::int64_t countsPerSecond() const = 0;

    // The loop is to wake at this moment, in the same counts; replaces any earlier wake-up.
    virtual void wakeAt(std::int64_t moment) = 0;
    virtual void cancelWake() = 0;
};

} // namespace platform
