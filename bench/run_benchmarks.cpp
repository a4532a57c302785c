// Runs every benchmark offscreen and then under a private Xvfb, and prints their figures.
//   run_benchmarks [--runs N] [--seconds S] [--cpu-runs C]
// N: start-up runs of each program (15); S: seconds per measured phase of the reel benchmarks (10);
// C: runs of the CPU benchmark, whose median is judged (3).
#include "BenchOptions.h"
#include "ChildProcess.h"
#include "CpuBenchmark.h"
#include "StartupBenchmark.h"
#include "VirtualDisplay.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr int DefaultRuns = 15;
constexpr int DefaultSeconds = 10;
constexpr int DefaultCpuRuns = 3;
constexpr double StartupWallTarget = 1.2;
constexpr double StartupMemoryTarget = 1.15;

struct Settings {
    int runs;
    std::string seconds;
    int cpuRuns;
};

// The tick program prints its own table straight to our output.
bool runTickProgram(const bench::Environment& environment, const Settings& settings)
{
    std::fflush(stdout);
    const bench::ChildRun run = bench::runChild(bench::siblingProgram("bench_reel_ticks"),
                                                {"--seconds", settings.seconds}, environment, bench::Output::Inherit);
    if (run.exitCode != 0)
        std::printf("bench_reel_ticks failed (exit %d)\n", run.exitCode);
    return run.exitCode == 0;
}

bool runAll(const std::string& label, const bench::Environment& environment, const Settings& settings)
{
    std::printf("\n===== %s =====\n", label.c_str());
    const bench::StartupComparison startup{label, environment, {bench::siblingProgram("bench_startup_game")},
                                           {bench::siblingProgram("bench_startup_bare")}, StartupWallTarget,
                                           StartupMemoryTarget};
    bool ok = bench::runStartupBenchmark(startup, settings.runs);
    std::printf("\n");
    ok = bench::runCpuBenchmark(environment, settings.seconds, settings.cpuRuns) && ok;
    std::printf("\n");
    ok = runTickProgram(environment, settings) && ok;
    return ok;
}

bool runUnderXvfb(const Settings& settings)
{
    try {
        const bench::VirtualDisplay display;
        const bench::Environment environment =
            bench::environmentWith({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.name()});
        return runAll("Xvfb " + display.name(), environment, settings);
    } catch (const std::exception& error) {
        std::printf("Xvfb: %s\n", error.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Settings settings{bench::intOption(argc, argv, "runs", DefaultRuns),
                            std::to_string(bench::intOption(argc, argv, "seconds", DefaultSeconds)),
                            bench::intOption(argc, argv, "cpu-runs", DefaultCpuRuns)};
    bool ok = runAll("offscreen", bench::environmentWith({"QT_QPA_PLATFORM=offscreen"}), settings);
    ok = runUnderXvfb(settings) && ok;
    return ok ? 0 : 1;
}
