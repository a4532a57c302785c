// The clocks' time in the page: the page's own clock, in microseconds. Nothing wakes the program;
// the loop waits for the page until the wake-up kept here.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "SchedulerTime.h"

#include <optional>

namespace platform {

class SystemTime : public SchedulerTime {
public:
    std::int64_t now() const override;
    std::int64_t countsPerSecond() const override { return CountsPerSecond; }
    void wakeAt(std::int64_t moment) override { wake_ = moment; }
    void cancelWake() override { wake_.reset(); }

    // The moment the loop is to wake at, in the same counts; none while no clock runs.
    std::optional<std::int64_t> wake() const { return wake_; }

    static constexpr std::int64_t CountsPerSecond = 1'000'000;

private:
    std::optional<std::int64_t> wake_;
};

// The program's clocks run on this one.
SystemTime& programTime();

} // namespace platform
