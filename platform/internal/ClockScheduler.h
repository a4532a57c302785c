// The beat behind every Timer of the backends that keep it themselves: deadlines kept on one time
// source, one wake-up set to the earliest of them, waited for by the backend's loop. The program's
// scheduler runs on the system's time; tests make schedulers of their own on a time moved by hand.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "platform/internal/ is the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Backend.h"
#include "Events.h"
#include "SchedulerTime.h"

#include <cstdint>
#include <vector>

namespace platform {

class ScheduledClock;

class ClockScheduler {
public:
    explicit ClockScheduler(SchedulerTime& time) : time_(time) {}
    ClockScheduler(const ClockScheduler&) = delete;
    ClockScheduler& operator=(const ClockScheduler&) = delete;

    void add(ScheduledClock* clock);
    void remove(ScheduledClock* clock);
    // A clock's deadline has moved: the wake-up is set again.
    void rearm();

    bool hasRunningClocks() const { return !running_.empty(); }

    // Raises the tick of every clock whose deadline has come, each once, earliest first, then sets
    // the wake-up again. A wake-up that came is set again even when it came a little early.
    void raiseDueTicks(bool wakeCame);

    std::int64_t now() const;
    std::int64_t countsFromMilliseconds(int milliseconds) const;

private:
    SchedulerTime& time_;
    std::vector<ScheduledClock*> running_;
    bool armed_ = false;
};

// One timer's deadlines: the next is the previous one plus the interval, so that ticks never drift;
// after a stall (a busy handler, a hidden tab's slowed timers), missed ticks are skipped rather
// than delivered in a burst.
class ScheduledClock : public Clock {
public:
    ScheduledClock(Handler onTick, ClockScheduler& scheduler) : onTick_(std::move(onTick)), scheduler_(scheduler) {}
    ~ScheduledClock() override;
    ScheduledClock(const ScheduledClock&) = delete;
    ScheduledClock& operator=(const ScheduledClock&) = delete;

    void start(int milliseconds) override;
    void stop() override;
    bool isRunning() const override { return running_; }
    int interval() const override { return intervalMs_; }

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

namespace backend {

// The program's own scheduler (ProgramClocks.cpp), on the time its backend supplies.
ClockScheduler& clockScheduler();
SchedulerTime& schedulerTime();

} // namespace backend
} // namespace platform
