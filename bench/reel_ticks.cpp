// The measured tick intervals of the three reel timers against their settings, with the reels
// turning at the normal speed and then at the fast one.
//   bench_reel_ticks [SECONDS]   (per speed; 10)
#include "Application.h"
#include "Bench.h"
#include "Form1.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

constexpr double MeanTargetMs = 0.5;
constexpr double WorstTargetMs = 5.0;
constexpr int ReelCount = 3;

// Each reel's ticks; the first interval counts from the moment it was cleared.
using Ticks = std::array<std::vector<bench::Clock::time_point>, ReelCount>;

void restartAll(Ticks& ticks)
{
    for (auto& reel : ticks)
        reel.assign(1, bench::Clock::now());
}

void printTimer(int reel, int settingMs, const std::vector<bench::Clock::time_point>& ticks)
{
    std::vector<double> intervals(std::max<std::size_t>(ticks.size(), 2) - 1);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        intervals[i - 1] = std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count();
    const auto [least, most] = std::minmax_element(intervals.begin(), intervals.end());
    const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) / double(intervals.size());
    const double worst = std::max(std::abs(*most - settingMs), std::abs(*least - settingMs));
    const bool met = std::abs(mean - settingMs) <= MeanTargetMs && worst <= WorstTargetMs;
    std::printf("  Timer%d %4d ms %6zu %9.3f %+8.3f %8.3f %8.3f %8.3f  %s\n", reel + 1, settingMs, ticks.size() - 1,
                mean, mean - settingMs, *least, *most, worst, met ? "met" : "MISSED");
}

void measureSpeed(const char* name, Form1& game, Ticks& ticks, int seconds)
{
    bench::runEventLoopFor(seconds * bench::MillisecondsPerSecond);
    std::printf(" %s:\n  %-6s %7s %6s %9s %8s %8s %8s %8s\n", name, "timer", "setting", "ticks", "mean ms",
                "mean dev", "min ms", "max ms", "worst");
    const std::array<platform::Timer*, ReelCount> timers{&game.Timer1, &game.Timer2, &game.Timer3};
    for (int reel = 0; reel < ReelCount; ++reel)
        printTimer(reel, timers[reel]->Interval(), ticks[reel]);
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    platform::Application app(argc, argv);
    Form1 game;
    if (!bench::showAndSettle(game))
        return 1;

    Ticks ticks;
    bench::tapReelTicks(game, [&ticks](int reel) { ticks[std::size_t(reel)].push_back(bench::Clock::now()); });
    std::printf("Tick intervals over %d s per speed, %s (target: mean within %.1f ms of the setting, worst within "
                "%.0f ms)\n",
                seconds, bench::systemName().c_str(), MeanTargetMs, WorstTargetMs);

    game.hutuu.click();
    game.Command5.click();
    restartAll(ticks);
    game.Command1.click();
    measureSpeed("normal", game, ticks, seconds);

    // A new interval restarts each running timer, so the first fast interval counts from here.
    game.hayai.click();
    restartAll(ticks);
    measureSpeed("fast", game, ticks, seconds);
    return 0;
}
