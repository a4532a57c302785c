// The beat behind every Timer: deadlines kept on the performance counter, one waitable timer set
// to the earliest of them, waited on by the message loop. SetTimer would round every interval up
// to the system's tick of about 15.6 ms and change the game's rhythm.
#pragma once

#include "Events.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace platform {

class ScheduledClock;

class ClockScheduler {
public:
    static ClockScheduler& instance();

    ClockScheduler(const ClockScheduler&) = delete;
    ClockScheduler& operator=(const ClockScheduler&) = delete;

    void add(ScheduledClock* clock);
    void remove(ScheduledClock* clock);
    // A clock's deadline has moved: the waitable timer is set again.
    void rearm();

    // What the message loop waits on; null while no clock runs.
    HANDLE waitHandle() const;

    // Raises the tick of every clock whose deadline has come, each once, then sets the timer again.
    // A signalled timer is set again even when it fired a little before the deadline.
    void raiseDueTicks(bool timerSignalled);

    std::int64_t now() const;
    std::int64_t countsFromMilliseconds(int milliseconds) const;

private:
    ClockScheduler();
    ~ClockScheduler();

    std::vector<ScheduledClock*> running_;
    HANDLE timer_ = nullptr;
    std::int64_t frequency_ = 1;
    bool armed_ = false;
};

// One timer's deadlines: the next is the previous one plus the interval, so that ticks never drift;
// after a stall, missed ticks are skipped rather than delivered in a burst.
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

    std::int64_t deadline() const { return deadline_; }
    // Moves the deadline past now and raises one tick.
    void tick(std::int64_t now);

private:
    Handler onTick_;
    bool running_ = false;
    int intervalMs_ = 0;
    std::int64_t intervalCounts_ = 0;
    std::int64_t deadline_ = 0;
};

} // namespace platform
