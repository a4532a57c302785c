#include "Bench.h"

#include <cstdio>

namespace bench {

int reportFirstFrame(Clock::time_point sinceMain, std::optional<Clock::time_point> firstFrame)
{
    if (!firstFrame) {
        std::fprintf(stderr, "no frame painted within %d ms\n", FirstFrameLimitMs);
        return 1;
    }
    std::printf("first_frame_ms %.3f\n", std::chrono::duration<double, std::milli>(*firstFrame - sinceMain).count());
    return 0;
}

void printPaints(const char* what, int milliseconds, long ticks, const std::map<std::string, PaintTally>& tallies,
                 const char* rowFormat)
{
    std::printf("  %s while the reels turn, over %d ms (%ld ticks):\n", what, milliseconds, ticks);
    const double perTick = ticks > 0 ? 1.0 / double(ticks) : 0.0;
    PaintTally all;
    for (const auto& [name, tally] : tallies) {
        std::printf(rowFormat, name.c_str(), tally.paints, double(tally.paints) * perTick, double(tally.pixels) * perTick);
        all.paints += tally.paints;
        all.pixels += tally.pixels;
    }
    std::printf(rowFormat, "all", all.paints, double(all.paints) * perTick, double(all.pixels) * perTick);
}

void measurePhase(const std::string& name, int seconds, const long& ticks)
{
    const long ticksBefore = ticks;
    const CpuUse before = processCpuUse();
    const Clock::time_point start = Clock::now();
    runEventLoopFor(seconds * MillisecondsPerSecond);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const CpuUse after = processCpuUse();
    std::printf("phase %s %.6f %.6f %.6f %ld %ld\n", name.c_str(), wall, after.userSeconds - before.userSeconds,
                after.systemSeconds - before.systemSeconds, ticks - ticksBefore,
                after.contextSwitches - before.contextSwitches);
    std::fflush(stdout);
}

} // namespace bench
