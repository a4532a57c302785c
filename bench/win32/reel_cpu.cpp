// The shown game for a stretch of wall time, idle or with all three reels turning at the fast
// speed: one phase per run, so that the driver can take the whole process's CPU from outside and
// subtract the idle run from the turning one. Prints the phase as the process itself sees it, for
// the driver's check. With --phase paints, prints instead the paint messages of each tick: a cell
// draws its new picture at once, outside them, so they show what else a tick makes repaint.
//   bench_reel_cpu.exe --phase idle|turning|paints [--seconds S]
#include "Application.h"
#include "BenchOptions.h"
#include "CpuTime.h"
#include "Form1.h"
#include "PaintCounter.h"
#include "ShownGame.h"
#include "TickTap.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int DefaultSeconds = 10;
constexpr int MillisecondsPerSecond = 1000;

void startFastReels(Form1& game)
{
    game.hayai.click();
    game.Command5.click();
    game.Command1.click();
}

int countPaints(int seconds, const long& ticks)
{
    const long ticksBefore = ticks;
    bench::PaintCounter paints;
    platform::processEventsFor(seconds * MillisecondsPerSecond);
    const long counted = ticks - ticksBefore;
    std::printf("  paint messages while the reels turn, over %d ms (%ld ticks):\n", seconds * MillisecondsPerSecond, counted);
    paints.print(double(counted));
    return 0;
}

// For the driver: the phase's wall time, its CPU as the process reads it, and the reel ticks.
int measurePhase(const std::string& phase, int seconds, const long& ticks)
{
    const long ticksBefore = ticks;
    const bench::CpuUse before = bench::processCpuUse();
    const auto start = std::chrono::steady_clock::now();
    platform::processEventsFor(seconds * MillisecondsPerSecond);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bench::CpuUse used = bench::processCpuUse() - before;
    std::printf("phase %s %.4f %.4f %.4f %ld\n", phase.c_str(), wall, used.userSeconds, used.systemSeconds,
                ticks - ticksBefore);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = bench::intOption(argc, argv, "seconds", DefaultSeconds);
    const std::string phase = bench::textOption(argc, argv, "phase", "turning");
    platform::Application app(argc, argv);
    Form1 game;
    if (!bench::showAndSettle(game))
        return 1;

    long ticks = 0;
    bench::tapReelTicks(game, [&ticks](int) { ++ticks; });
    if (phase != "idle")
        startFastReels(game);
    return phase == "paints" ? countPaints(seconds, ticks) : measurePhase(phase, seconds, ticks);
}
