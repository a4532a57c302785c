// Prints how exact the timers are: each of the game's speeds with its three reels' clocks running
// together, as in a spin, measured against the performance counter. Figures only; no pass or fail.
// Usage: timer_figures [seconds per speed, default 6]
#include "Application.h"
#include "Backend.h"
#include "Driving.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using drive::nowMs;

struct Reel {
    explicit Reel(int interval) : setting(interval), clock(platform::backend::makeClock([this] { ticks.push_back(nowMs()); })) {}
    int setting;
    std::vector<double> ticks;
    std::unique_ptr<platform::Clock> clock;
};

void printFigures(const Reel& reel)
{
    std::vector<double> intervals;
    for (std::size_t i = 1; i < reel.ticks.size(); ++i)
        intervals.push_back(reel.ticks[i] - reel.ticks[i - 1]);
    if (intervals.empty()) {
        std::printf("  %4d ms: no ticks\n", reel.setting);
        return;
    }
    double sum = 0;
    double worst = 0;
    for (double interval : intervals) {
        sum += interval;
        worst = std::max(worst, std::fabs(interval - reel.setting));
    }
    const double mean = sum / double(intervals.size());
    double squares = 0;
    for (double interval : intervals)
        squares += (interval - mean) * (interval - mean);
    std::printf("  %4d ms: %5zu intervals, mean %8.3f ms (%+6.3f), worst off %6.3f ms, sd %6.3f ms\n", reel.setting,
                intervals.size(), mean, mean - reel.setting, worst, std::sqrt(squares / double(intervals.size())));
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
    const int speeds[3][3] = {{65, 60, 70}, {90, 95, 100}, {850, 900, 950}};
    const char* const names[3] = {"はやい", "ふつう", "おそい"};
    std::printf("Timer intervals, three clocks at a time for %d s each (target: mean within 0.5 ms, worst within 5 ms)\n",
                seconds);
    for (int speed = 0; speed < 3; ++speed) {
        std::printf("%s\n", names[speed]);
        std::vector<std::unique_ptr<Reel>> reels;
        for (int interval : speeds[speed])
            reels.push_back(std::make_unique<Reel>(interval));
        for (auto& reel : reels)
            reel->clock->start(reel->setting);
        platform::processEventsFor(seconds * 1000 * (speed == 2 ? 3 : 1));
        for (auto& reel : reels) {
            reel->clock->stop();
            printFigures(*reel);
        }
    }
    std::fflush(stdout);
    return 0;
}
