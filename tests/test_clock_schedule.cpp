// The clocks' schedule of the Win32 and web builds, on a time moved by hand: each deadline is the
// previous one plus the interval, however late a tick is raised; after a stall one tick comes, not
// a burst; the wake-up is set for the earliest deadline. The Qt build keeps its own on QTimer, but
// the scheduler is built into every backend, so this runs on each.
#include "ClockScheduler.h"

#include "Doctest.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

private:
    std::int64_t& now_;
    std::optional<std::int64_t>& wake_;
};

// A scheduler on a time that moves only when told, as the message loop would drive it.
struct HandMovedSchedule {
    HandMovedSchedule() : time(now, wake), scheduler(time) {}

    // Time moves on to `moment`; the loop wakes there and raises what is due.
    void moveTo(std::int64_t moment)
    {
        now = moment;
        scheduler.raiseDueTicks(wake && *wake <= now);
    }

    std::int64_t now = 5'000 * Ms;
    std::optional<std::int64_t> wake;
    HandMovedTime time;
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

// One reel started at 100 ms.
struct OneReel {
    OneReel() { reel.clock.start(100); }
    HandMovedSchedule schedule;
    CountedClock reel{schedule};
    const std::int64_t start = schedule.now;
};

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

TEST_CASE_FIXTURE(OneReel, "nothing is raised before a deadline, even when the loop wakes early")
{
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

TEST_CASE_FIXTURE(OneReel, "after a stall, one tick and the beat again from it, never a burst of the missed ones")
{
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

TEST_CASE("clocks due at the same wake-up tick in the order of their deadlines, earliest first")
{
    HandMovedSchedule schedule;
    std::string order; // the reels' numbers as they tick
    // Started latest deadline first, so that neither the order of starting nor its reverse passes.
    struct Reel {
        int number;
        int interval;
    };
    const Reel reels[] = {{3, 100}, {1, 90}, {2, 95}};
    std::vector<std::unique_ptr<platform::ScheduledClock>> clocks;
    for (const Reel& reel : reels) {
        clocks.push_back(std::make_unique<platform::ScheduledClock>([&order, reel] { order += std::to_string(reel.number); },
                                                                    schedule.scheduler));
        clocks.back()->start(reel.interval);
    }
    // The loop wakes late, when all three are due.
    schedule.moveTo(schedule.now + 100 * Ms);
    CHECK(order == "123");
}
