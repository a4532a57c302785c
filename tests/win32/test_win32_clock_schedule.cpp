// The clocks' schedule, first on a time moved by hand: each deadline is the previous one plus the
// interval, however late a tick is raised; after a stall one tick comes, not a burst; the wake-up
// is set for the earliest deadline. Then the system's wake-up and the real clock's rate, with room
// for a loaded machine.
#include "Application.h"
#include "Backend.h"
#include "ClockScheduler.h"

#include <doctest.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Counts are microseconds.
constexpr std::int64_t Ms = 1000;

class HandMovedTime : public platform::SchedulerTime {
public:
    HandMovedTime(std::int64_t& now, std::optional<std::int64_t>& wake) : now_(now), wake_(wake) {}
    std::int64_t now() const override { return now_; }
    std::int64_t countsPerSecond() const override { return 1000 * Ms; }
    void wakeAt(std::int64_t moment) override { wake_ = moment; }
    void cancelWake() override { wake_.reset(); }
    HANDLE waitHandle() const override { return nullptr; }

private:
    std::int64_t& now_;
    std::optional<std::int64_t>& wake_;
};

// A scheduler on a time that moves only when told, as the message loop would drive it.
struct HandMovedSchedule {
    HandMovedSchedule() : scheduler(std::make_unique<HandMovedTime>(now, wake)) {}

    // Time moves on to `moment`; the loop wakes there and raises what is due.
    void moveTo(std::int64_t moment)
    {
        now = moment;
        scheduler.raiseDueTicks(wake && *wake <= now);
    }

    std::int64_t now = 5'000 * Ms;
    std::optional<std::int64_t> wake;
    platform::ClockScheduler scheduler;
};

struct CountedClock {
    CountedClock(HandMovedSchedule& schedule)
        : clock([this, &schedule] { ticks.push_back(schedule.now); }, schedule.scheduler)
    {
    }
    std::vector<std::int64_t> ticks;
    platform::ScheduledClock clock;
};

double nowMs()
{
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

} // namespace

TEST_CASE("each deadline is the previous one plus the interval, however late the ticks are raised")
{
    HandMovedSchedule schedule;
    CountedClock reel(schedule);
    const std::int64_t start = schedule.now;
    reel.clock.start(90);
    // Late by up to most of an interval, as a busy loop raises them; never a whole one.
    const std::int64_t lateness[] = {0, 3 * Ms, 17 * Ms, 1, 80 * Ms, 0, 44 * Ms, 89 * Ms, 2 * Ms, 60 * Ms};
    for (int k = 1; k <= 100; ++k) {
        CAPTURE(k);
        REQUIRE(schedule.wake);
        CHECK(*schedule.wake == start + k * 90 * Ms);
        schedule.moveTo(*schedule.wake + lateness[k % 10]);
        REQUIRE(reel.ticks.size() == std::size_t(k));
        CHECK(reel.clock.deadline() == start + (k + 1) * 90 * Ms);
    }
    // A hundred ticks late or not, the hundredth deadline is 9 s after the start, to the microsecond.
    CHECK(*schedule.wake == start + 101 * 90 * Ms);
}

TEST_CASE("nothing is raised before a deadline, even when the loop wakes early")
{
    HandMovedSchedule schedule;
    CountedClock reel(schedule);
    const std::int64_t start = schedule.now;
    reel.clock.start(100);
    schedule.moveTo(start + 99 * Ms);
    CHECK(reel.ticks.empty());
    // The system's timer may fire a little early; the wake-up is set again for the same deadline.
    schedule.now = start + 99 * Ms + 900;
    schedule.scheduler.raiseDueTicks(true);
    CHECK(reel.ticks.empty());
    CHECK(*schedule.wake == start + 100 * Ms);
    schedule.moveTo(start + 100 * Ms);
    CHECK(reel.ticks.size() == 1);
}

TEST_CASE("after a stall, one tick and the beat again from it, never a burst of the missed ones")
{
    HandMovedSchedule schedule;
    CountedClock reel(schedule);
    const std::int64_t start = schedule.now;
    reel.clock.start(100);
    schedule.moveTo(start + 100 * Ms);
    REQUIRE(reel.ticks.size() == 1);
    // Five and a half intervals go by without the loop running.
    schedule.moveTo(start + 750 * Ms);
    CHECK(reel.ticks.size() == 2);
    schedule.moveTo(start + 750 * Ms);
    CHECK(reel.ticks.size() == 2);
    CHECK(*schedule.wake == start + 850 * Ms);
    schedule.moveTo(start + 849 * Ms);
    CHECK(reel.ticks.size() == 2);
    schedule.moveTo(start + 850 * Ms);
    CHECK(reel.ticks.size() == 3);
}

TEST_CASE("the wake-up is for the earliest deadline of the running clocks, and none while none runs")
{
    HandMovedSchedule schedule;
    CountedClock reel1(schedule);
    CountedClock reel2(schedule);
    CountedClock reel3(schedule);
    const std::int64_t start = schedule.now;
    CHECK_FALSE(schedule.wake);
    reel3.clock.start(100);
    reel2.clock.start(95);
    reel1.clock.start(90);
    // The three reels of the normal speed, as a spin starts them, for one second.
    std::vector<std::int64_t> wakes;
    while (schedule.wake && *schedule.wake <= start + 1000 * Ms) {
        wakes.push_back(*schedule.wake - start);
        schedule.moveTo(*schedule.wake);
    }
    std::vector<std::int64_t> expected;
    for (int interval : {90, 95, 100})
        for (std::int64_t at = interval; at <= 1000; at += interval)
            expected.push_back(at * Ms);
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    CHECK(wakes == expected);
    CHECK(reel1.ticks.size() == 11);
    CHECK(reel2.ticks.size() == 10);
    CHECK(reel3.ticks.size() == 10);
    reel2.clock.stop();
    reel1.clock.stop();
    CHECK(schedule.wake);
    reel3.clock.stop();
    CHECK_FALSE(schedule.wake);
}

// The system's wake-up, alone: a loaded machine only ever delays it, so the earliest of a few
// wake-ups shows how far the timer itself is off. A tenth of the wait late would be 5 ms.
TEST_CASE("the system's wake-up comes when it is asked for")
{
    const std::unique_ptr<platform::SchedulerTime> time = platform::systemTime();
    const double countsPerMs = double(time->countsPerSecond()) / 1000.0;
    const std::int64_t wait = std::int64_t(50 * countsPerMs);
    double earliest = 1e9;
    for (int i = 0; i < 8; ++i) {
        const std::int64_t asked = time->now() + wait;
        time->wakeAt(asked);
        REQUIRE(WaitForSingleObject(time->waitHandle(), 1000) == WAIT_OBJECT_0);
        earliest = std::min(earliest, double(time->now() - asked) / countsPerMs);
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
