// The clocks' schedule on the system: the waitable timer's wake-up and the real clock's rate, with
// room for a loaded machine. The schedule itself, on a time moved by hand, is tested on every
// backend (tests/test_clock_schedule.cpp).
#include "Application.h"
#include "Backend.h"
#include "ClockScheduler.h"
#include "SystemTime.h"

#include "Doctest.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::int64_t counterNow()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

} // namespace

// The system's wake-up, alone: a loaded machine only ever delays it, so the earliest of a few
// wake-ups shows how far the timer itself is off. A tenth of the wait late would be 5 ms.
TEST_CASE("the system's wake-up comes when it is asked for")
{
    platform::SystemTime time;
    const double countsPerMs = double(time.countsPerSecond()) / 1000.0;
    const std::int64_t wait = std::int64_t(50 * countsPerMs);
    double earliest = 1e9;
    for (int i = 0; i < 8; ++i) {
        const std::int64_t asked = time.now() + wait;
        time.wakeAt(asked);
        REQUIRE(WaitForSingleObject(time.waitHandle(), 1000) == WAIT_OBJECT_0);
        earliest = std::min(earliest, double(time.now() - asked) / countsPerMs);
    }
    CAPTURE(earliest);
    CHECK(earliest > -1.0);
    CHECK(earliest < 2.5);
}

// The system's side: the performance counter, the waitable timer and the message loop that waits
// on it. A loaded machine only ever delays a tick and never moves a deadline, so the rate is read
// from the deadlines, on the performance counter itself: each tick comes at or after the deadline
// it serves; each next deadline is that one plus the interval, in the counter's own counts, but
// for a tick a whole interval late, after which the beat starts again from that tick. A clock 10 %
// slow has its deadlines 10 % too far apart; one that starts again from every tick drifts by each
// tick's delay.
TEST_CASE("the real clock keeps its rate")
{
    constexpr int Interval = 20;
    constexpr std::size_t Ticks = 60;
    struct Tick {
        std::int64_t at;    // the counter when the tick came
        std::int64_t next;  // the deadline it left for the next one
    };
    std::vector<Tick> ticks;
    std::unique_ptr<platform::Clock> clock;
    clock = platform::backend::makeClock([&] {
        ticks.push_back(Tick{counterNow(), static_cast<platform::ScheduledClock&>(*clock).deadline()});
    });
    auto* scheduled = dynamic_cast<platform::ScheduledClock*>(clock.get());
    REQUIRE(scheduled);
    clock->start(Interval);
    const std::int64_t first = scheduled->deadline();
    while (ticks.size() < Ticks)
        platform::processEventsFor(Interval);
    clock->stop();

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const std::int64_t interval = std::int64_t(Interval) * frequency.QuadPart / 1000;
    int late = 0;
    INFO("ticks a whole interval late so far: " << late);
    std::int64_t served = first;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        CAPTURE(i);
        const Tick& tick = ticks[i];
        CHECK(tick.at >= served);
        if (tick.next != served + interval) {
            // Started again from the tick: only after a whole interval late, and from then.
            ++late;
            CHECK(tick.at >= served + interval);
            CHECK(tick.next > served + interval);
            CHECK(tick.next <= tick.at + interval);
        }
        served = tick.next;
    }
}
