// The clocks' schedule on the system: the waitable timer's wake-up and the real clock's rate, with
// room for a loaded machine. The schedule itself, on a time moved by hand, is tested on every
// backend (tests/test_clock_schedule.cpp).
#include "Application.h"
#include "Backend.h"
#include "SystemTime.h"

#include <doctest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

namespace {

double nowMs()
{
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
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
// on it. On a loaded machine a tick may come late, but its deadline does not move, so the next one
// comes that much sooner: most intervals stay at the setting, and the ticks keep the setting's
// count but for the few a long stall skips. A clock 10 % slow has every interval 10 % long.
TEST_CASE("the real clock keeps its rate")
{
    constexpr int Interval = 20;
    constexpr int RunMs = 2000;
    std::vector<double> ticks;
    auto clock = platform::backend::makeClock([&] { ticks.push_back(nowMs()); });
    const double start = nowMs();
    clock->start(Interval);
    platform::processEventsFor(RunMs);
    const double end = nowMs();
    clock->stop();
    REQUIRE(ticks.size() >= 10);

    std::vector<double> intervals;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        intervals.push_back(ticks[i] - ticks[i - 1]);
    std::nth_element(intervals.begin(), intervals.begin() + intervals.size() / 2, intervals.end());
    const double median = intervals[intervals.size() / 2];
    CAPTURE(median);
    CAPTURE(ticks.size());
    CHECK(median > Interval * 0.97);
    CHECK(median < Interval * 1.04);

    // Ticks a stall skipped: each gap of more than one and a half intervals stands for the ones
    // that fell into it.
    double skipped = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const double gap = ticks[i] - ticks[i - 1];
        if (gap > Interval * 1.5)
            skipped += gap / Interval - 1;
    }
    const double expected = (end - start) / Interval;
    CAPTURE(skipped);
    CAPTURE(expected);
    CHECK(double(ticks.size()) + skipped >= expected * 0.95 - 1);
    CHECK(double(ticks.size()) <= expected + 1);
}
