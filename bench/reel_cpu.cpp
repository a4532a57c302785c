// CPU time of the shown game over a stretch of wall time: first idle, then with all three reels
// turning at the fast speed. Then, with the reels still turning, counts what each tick repaints;
// the counting watches every control's events, so it stays out of the timed phases.
#include "Application.h"
#include "BenchOptions.h"
#include "CpuTime.h"
#include "EventLoopWait.h"
#include "FirstFrame.h"
#include "Form1.h"
#include "RepaintCounter.h"
#include "QtNative.h"
#include "ShownGame.h"
#include "TickTap.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int DefaultSeconds = 10;
constexpr int MillisecondsPerSecond = 1000;
constexpr double NanosecondsPerSecond = 1e9;
constexpr int RepaintSampleMs = 3000;
constexpr double TargetPercent = 1.5;
constexpr double Percent = 100.0;

struct Phase {
    double wallSeconds = 0;
    bench::CpuUse cpu;
    long ticks = 0;
    double percent() const { return wallSeconds > 0 ? Percent * cpu.seconds() / wallSeconds : 0; }
};

Phase measure(int seconds, const long& tickCount)
{
    const long ticksBefore = tickCount;
    const bench::CpuUse before = bench::processCpuUse();
    QElapsedTimer wall;
    wall.start();
    bench::runEventLoopFor(seconds * MillisecondsPerSecond);
    Phase phase;
    phase.cpu = bench::processCpuUse() - before;
    phase.wallSeconds = double(wall.nsecsElapsed()) / NanosecondsPerSecond;
    phase.ticks = tickCount - ticksBefore;
    return phase;
}

void printPhase(const char* name, const Phase& phase)
{
    std::printf("  %-22s %7.2f %8.3f %8.3f %8.3f %7.2f %% %6ld %6ld\n", name, phase.wallSeconds, phase.cpu.seconds(),
                phase.cpu.userSeconds, phase.cpu.systemSeconds, phase.percent(), phase.ticks,
                phase.cpu.contextSwitches);
}

// What the turning adds to the idle game: the phases last equally long.
void printDifference(const Phase& idle, const Phase& turning)
{
    const double addedMs = (turning.cpu.seconds() - idle.cpu.seconds()) * MillisecondsPerSecond;
    std::printf("  turning - idle: %.2f %% of one core, %.3f ms of CPU per tick\n", turning.percent() - idle.percent(),
                turning.ticks > 0 ? addedMs / double(turning.ticks) : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = bench::intOption(argc, argv, "seconds", DefaultSeconds);
    platform::Application app(argc, argv);
    Form1 game;
    if (!bench::showAndSettle(game))
        return 1;

    long ticks = 0;
    bench::tapReelTicks(game, [&ticks](int) { ++ticks; });
    const Phase idle = measure(seconds, ticks);

    game.hayai.click();
    game.Command5.click();
    game.Command1.click();
    const Phase turning = measure(seconds, ticks);

    bench::RepaintCounter paints(platform::clientOf(game));
    const long ticksBeforeCount = ticks;
    bench::runEventLoopFor(RepaintSampleMs);
    const long countedTicks = ticks - ticksBeforeCount;

    std::printf("CPU over %d s, platform %s (process user+sys, %% of one core)\n", seconds,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  %-22s %7s %8s %8s %8s %9s %6s %6s\n", "phase", "wall s", "CPU s", "user s", "sys s", "core",
                "ticks", "cswch");
    printPhase("idle (baseline)", idle);
    printPhase("3 reels turning, fast", turning);
    printDifference(idle, turning);
    std::printf("  target: under %.1f %% of one core with reels turning: %s\n", TargetPercent,
                turning.percent() < TargetPercent ? "met" : "MISSED");
    std::printf("  repaints while the reels turn, over %d ms (%ld ticks):\n", RepaintSampleMs, countedTicks);
    paints.print(double(countedTicks));
    // For the driver, which repeats this program and summarises the runs.
    std::printf("%s %.4f %.4f\n", "cpu_percent", idle.percent(), turning.percent());
    return 0;
}
