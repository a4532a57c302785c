// CPU time of the shown game over a stretch of wall time, idle or with all three reels turning at
// the fast speed; then, the reels still turning, what each tick repaints. Counting the paints
// watches every one, so it stays out of the timed phases. The phases named run in turn, in this
// one process; the driver prints the tables.
//   bench_reel_cpu SECONDS PHASE...   (PHASE: idle, turning, or paints for 3 s)
// Under wine the process reads its CPU in 10-ms steps: the driver runs each phase on its own there,
// and takes the whole process's CPU from outside.
#include "Application.h"
#include "Bench.h"
#include "Form1.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int PaintSampleMs = 3000;

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const std::vector<std::string> phases(argv + std::min(argc, 2), argv + argc);
    platform::Application app(argc, argv);
    Form1 game;
    if (!bench::showAndSettle(game))
        return 1;

    long ticks = 0;
    bench::tapReelTicks(game, [&ticks](int) { ++ticks; });
    bool turning = false;
    for (const std::string& phase : phases) {
        if (phase != "idle" && !turning) {
            game.hayai.click();
            game.Command5.click();
            game.Command1.click();
            turning = true;
        }
        if (phase == "paints")
            bench::countPaints(game, PaintSampleMs, ticks);
        else
            bench::measurePhase(phase, seconds, ticks);
    }
    return 0;
}
