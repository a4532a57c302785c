// A timer control: while enabled, a tick every Interval milliseconds.
#pragma once

#include "Events.h"

#include <memory>

namespace platform {

class Clock;
class Form;

class Timer {
public:
    explicit Timer(Form& form);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool Enabled() const { return enabled_; }
    // Enabling a timer that already runs leaves its rhythm undisturbed.
    void setEnabled(bool enabled);

    int Interval() const { return interval_; }
    // A new interval governs the ticks that follow, also while the timer runs.
    void setInterval(int milliseconds);

    void setTickHandler(Handler handler);

    // Delivers one tick as the clock would: nothing while disabled. Tests drive time through this.
    void tick();

    // The real clock behind the timer, as tests see it: running, and at which interval.
    bool clockRunning() const;
    int clockInterval() const;

private:
    std::unique_ptr<Clock> clock_;
    bool enabled_ = false;
    int interval_ = 0;
    Handler tickHandler_;
};

} // namespace platform
