// The clocks' time on the system: the performance counter, and one waitable timer set to the next
// deadline, which the message loop waits on.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "SchedulerTime.h"

#include <windows.h>

namespace platform {

class SystemTime : public SchedulerTime {
public:
    SystemTime();
    ~SystemTime() override;
    SystemTime(const SystemTime&) = delete;
    SystemTime& operator=(const SystemTime&) = delete;

    std::int64_t now() const override;
    std::int64_t countsPerSecond() const override { return frequency_; }
    void wakeAt(std::int64_t moment) override;
    void cancelWake() override;

    // Signalled at the moment asked for; null if the system gave no timer.
    HANDLE waitHandle() const { return timer_; }

private:
    HANDLE timer_;
    std::int64_t frequency_ = 1;
};

// What the message loop waits on for the program's clocks; null while no clock runs.
HANDLE clockWaitHandle();

} // namespace platform
