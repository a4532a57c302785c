// The measured tick intervals of the three reel timers against their settings, with the reels
// turning at the normal speed and then at the fast one; one source for both backends.
#include "Application.h"
#include "BenchOptions.h"
#include "EventLoopWait.h"
#include "Form1.h"
#include "IntervalRecorder.h"
#include "ShownGame.h"
#include "Statistics.h"
#include "SystemName.h"
#include "TickTap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int DefaultSeconds = 10;
constexpr int MillisecondsPerSecond = 1000;
constexpr double MeanTargetMs = 0.5;
constexpr double WorstTargetMs = 5.0;
constexpr int ReelCount = 3;

using Recorders = std::array<std::unique_ptr<bench::IntervalRecorder>, ReelCount>;

void restartAll(Recorders& recorders)
{
    for (auto& recorder : recorders)
        recorder->restart();
}

void printTimer(int reel, int settingMs, const std::vector<double>& intervals)
{
    const bench::Summary summary = bench::summarize(intervals);
    const double worst = std::max(std::abs(summary.max - settingMs), std::abs(summary.min - settingMs));
    const double meanDeviation = summary.mean - settingMs;
    const bool met = std::abs(meanDeviation) <= MeanTargetMs && worst <= WorstTargetMs;
    std::printf("  Timer%d %4d ms %6zu %9.3f %+8.3f %8.3f %8.3f %8.3f  %s\n", reel + 1, settingMs, summary.count,
                summary.mean, meanDeviation, summary.min, summary.max, worst, met ? "met" : "MISSED");
}

void measureSpeed(const char* name, Form1& game, Recorders& recorders, int seconds)
{
    bench::runEventLoopFor(seconds * MillisecondsPerSecond);
    std::printf(" %s:\n  %-6s %7s %6s %9s %8s %8s %8s %8s\n", name, "timer", "setting", "ticks", "mean ms",
                "mean dev", "min ms", "max ms", "worst");
    const std::array<platform::Timer*, ReelCount> timers{&game.Timer1, &game.Timer2, &game.Timer3};
    for (int reel = 0; reel < ReelCount; ++reel)
        printTimer(reel, timers[reel]->Interval(), recorders[reel]->intervalsMs());
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = bench::intOption(argc, argv, "seconds", DefaultSeconds);
    platform::Application app(argc, argv);
    Form1 game;
    if (!bench::showAndSettle(game))
        return 1;

    Recorders recorders{std::make_unique<bench::IntervalRecorder>(), std::make_unique<bench::IntervalRecorder>(),
                        std::make_unique<bench::IntervalRecorder>()};
    bench::tapReelTicks(game, [&recorders](int reel) { recorders[std::size_t(reel)]->tick(); });
    std::printf("Tick intervals over %d s per speed, %s (target: mean within %.1f ms of the setting, worst within "
                "%.0f ms)\n",
                seconds, bench::systemName().c_str(), MeanTargetMs, WorstTargetMs);

    game.hutuu.click();
    game.Command5.click();
    restartAll(recorders);
    game.Command1.click();
    measureSpeed("normal", game, recorders, seconds);

    // A new interval restarts each running timer, so the first fast interval counts from here.
    game.hayai.click();
    restartAll(recorders);
    measureSpeed("fast", game, recorders, seconds);
    return 0;
}
