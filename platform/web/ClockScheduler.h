// The beat behind every Timer, kept in the program: each clock's next deadline is its last one
// plus the interval, so ticks never drift; the loop waits until the earliest of them.
#pragma once

#include "Events.h"

#include <vector>

namespace platform {

class ScheduledClock;

class ClockScheduler {
public:
    static ClockScheduler& instance();

    void add(ScheduledClock* clock);
    void remove(ScheduledClock* clock);

    // Raises the tick of every clock whose deadline has come, each once, earliest first.
    void raiseDueTicks();
    // The earliest deadline, or infinity while no clock runs.
    double nextDeadline() const;

    static double now();

private:
    ClockScheduler() = default;
    std::vector<ScheduledClock*> running_;
};

// After a stall (a hidden tab gets its timers slowed to a second or more), the missed ticks are
// skipped rather than delivered in a burst.
class ScheduledClock {
public:
    explicit ScheduledClock(Handler onTick) : onTick_(std::move(onTick)) {}
    ~ScheduledClock();
    ScheduledClock(const ScheduledClock&) = delete;
    ScheduledClock& operator=(const ScheduledClock&) = delete;

    void start(int milliseconds);
    void stop();
    bool isRunning() const { return running_; }
    int interval() const { return intervalMs_; }

    double deadline() const { return deadline_; }
    void tick(double now);

private:
    Handler onTick_;
    bool running_ = false;
    int intervalMs_ = 0;
    double deadline_ = 0;
};

} // namespace platform
