// The clocks behind the timers, in what they do rather than how fast: a restart counts from the
// restart, a stall is followed by one tick rather than a burst, and a stopped clock stays silent.
// How exact they are is printed by timer_figures, not judged here.
#include "Application.h"
#include "Backend.h"
#include "Driving.h"

#include "Doctest.h"

#include <windows.h>

#include <vector>

namespace {

using drive::nowMs;

struct RecordedClock {
    RecordedClock() : clock(platform::backend::makeClock([this] { ticks.push_back(nowMs()); })) {}
    std::vector<double> ticks;
    std::unique_ptr<platform::Clock> clock;
};

// Runs the loop until the condition holds, so that a loaded machine only makes a test slower;
// false if it still does not hold after ten seconds, which only a clock that has stopped explains.
template <class Condition>
bool processEventsUntil(Condition condition)
{
    const double giveUp = nowMs() + 10000.0;
    while (!condition()) {
        if (nowMs() > giveUp)
            return false;
        platform::processEventsFor(5);
    }
    return true;
}

} // namespace

TEST_CASE("a clock started again while it runs counts its interval from the new start")
{
    RecordedClock recorded;
    recorded.clock->start(200);
    platform::processEventsFor(120);
    // A loaded machine may have held the loop past the first start's tick; that one is not judged.
    const std::size_t ticksBefore = recorded.ticks.size();
    const double restart = nowMs();
    recorded.clock->start(200);
    REQUIRE(processEventsUntil([&] { return recorded.ticks.size() > ticksBefore; }));
    // No tick where the first start would have put one, 200 ms after it; the first comes no
    // sooner than 200 ms after the restart.
    CHECK(recorded.ticks[ticksBefore] >= restart + 199.0);
    CHECK(recorded.clock->isRunning());
    CHECK(recorded.clock->interval() == 200);
}

TEST_CASE("after a stall, one tick and then the beat again, not a burst of the missed ones")
{
    RecordedClock recorded;
    bool stalled = false;
    auto stallOnce = platform::backend::makeClock([&] {
        if (!stalled) {
            stalled = true;
            Sleep(550);  // five intervals of the clock below
        }
    });
    recorded.clock->start(100);
    stallOnce->start(40);
    REQUIRE(processEventsUntil([&] { return stalled; }));
    stallOnce->stop();
    const double afterStall = nowMs();
    platform::processEventsFor(60);
    int soon = 0;
    for (double tick : recorded.ticks)
        soon += tick >= afterStall - 1.0 && tick < afterStall + 60.0;
    CHECK(soon <= 1);
    const std::size_t ticksSoon = recorded.ticks.size();
    CHECK(processEventsUntil([&] { return recorded.ticks.size() >= ticksSoon + 2; }));
}

TEST_CASE("a stopped clock stays silent, one clock's stop leaves the others beating")
{
    RecordedClock stopped;
    RecordedClock going;
    stopped.clock->start(30);
    going.clock->start(30);
    REQUIRE(processEventsUntil([&] { return !stopped.ticks.empty(); }));
    stopped.clock->stop();
    const std::size_t ticksAtStop = stopped.ticks.size();
    // Five beats of the other clock: time enough for a stopped clock that still ran to tick.
    const std::size_t goingAtStop = going.ticks.size();
    CHECK(processEventsUntil([&] { return going.ticks.size() >= goingAtStop + 5; }));
    CHECK(stopped.ticks.size() == ticksAtStop);
    CHECK_FALSE(stopped.clock->isRunning());
}
