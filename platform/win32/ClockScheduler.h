// The beat behind every Timer: deadlines kept on one time source, one wake-up set to the earliest
// of them, waited for by the message loop. The program's scheduler runs on the system's time
// (SchedulerTime.h); tests make schedulers of their own on a time they move by hand.
#pragma once

#include "Events.h"
#include "SchedulerTime.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class ScheduledClock;

class ClockScheduler {
public:
    // The program's own, on the system's time.
    static ClockScheduler& instance();

    explicit ClockScheduler(std::unique_ptr<SchedulerTime> time);
    ClockScheduler(const ClockScheduler&) = delete;
    ClockScheduler& operator=(const ClockScheduler&) = delete;

    void add(ScheduledClock* clock);
    void remove(ScheduledClock* clock);
    // A clock's deadline has moved: the wake-up is set again.
    void rearm();

    // What the message loop waits on; null while no clock runs.
    HANDLE waitHandle() const;

    // Raises the tick of every clock whose deadline has come, each once, then sets the wake-up
    // again. A signalled wake-up is set again even when it came a little before the deadline.
    void raiseDueTicks(bool timerSignalled);

    std::int64_t now() const;
    std::int64_t countsFromMilliseconds(int milliseconds) const;

private:
    std::unique_ptr<SchedulerTime> time_;
    std::vector<ScheduledClock*> running_;
    bool armed_ = false;
};

// One timer's deadlines: the next is the previous one plus the interval, so that ticks never drift;
// after a stall, missed ticks are skipped rather than delivered in a burst.
class ScheduledClock {
public:
    explicit ScheduledClock(Handler onTick, ClockScheduler& scheduler = ClockScheduler::instance())
        : onTick_(std::move(onTick)), scheduler_(scheduler)
    {
    }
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
    ClockScheduler& scheduler_;
    bool running_ = false;
    int intervalMs_ = 0;
    std::int64_t intervalCounts_ = 0;
    std::int64_t deadline_ = 0;
};

} // namespace platform
