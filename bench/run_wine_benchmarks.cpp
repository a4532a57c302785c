// Runs the Windows program's benchmarks under wine, in a wine session of their own with its own
// Xvfb, and prints their figures as run_benchmarks does on Linux.
//   run_wine_benchmarks --programs DIR [--game EXE] [--runs N] [--seconds S] [--cpu-runs C]
// DIR: the Windows build's bench/win32 folder; EXE: the game as built (DIR/../../rotamo.exe).
// N: start-up runs of each program (15); S: seconds per measured phase (10); C: rounds of the CPU
// benchmark, whose medians are judged (3).
#include "BenchOptions.h"
#include "ChildProcess.h"
#include "StartupBenchmark.h"
#include "WineCpuBenchmark.h"
#include "WineSession.h"

#include <cstdio>
#include <exception>
#include <string>
#include <sys/stat.h>

namespace {

constexpr int DefaultRuns = 15;
constexpr int DefaultSeconds = 10;
constexpr int DefaultCpuRuns = 3;
constexpr int PaintSampleSeconds = 3;
constexpr double StartupWallTarget = 1.1;
constexpr double StartupMemoryTarget = 1.1;
constexpr double BytesPerKib = 1024.0;
constexpr double SizeTargetKib = 1024.0;

struct Settings {
    std::string programs;
    std::string game;
    int runs;
    int seconds;
    int cpuRuns;
};

std::string inPrograms(const Settings& settings, const char* name)
{
    return settings.programs + "/" + name;
}

bool runStartup(const bench::WineSession& session, const Settings& settings)
{
    const bench::StartupComparison startup{session.label(), session.environment(),
                                           session.command(inPrograms(settings, "bench_startup_game.exe")),
                                           session.command(inPrograms(settings, "bench_startup_bare.exe")),
                                           StartupWallTarget, StartupMemoryTarget};
    return bench::runStartupBenchmark(startup, settings.runs);
}

// The repaints of each tick, in a run of their own: counting them watches every message.
bool runPaints(const bench::WineSession& session, const Settings& settings)
{
    std::fflush(stdout);
    const bench::Command command = session.command(inPrograms(settings, "bench_reel_cpu.exe"),
                                                   {"--phase", "paints", "--seconds", std::to_string(PaintSampleSeconds)});
    const bench::ChildRun run = bench::runChild(command.front(), bench::Command(command.begin() + 1, command.end()),
                                                session.environment(), bench::Output::Inherit);
    return run.exitCode == 0;
}

bool runTicks(const bench::WineSession& session, const Settings& settings)
{
    std::fflush(stdout);
    const bench::Command command =
        session.command(inPrograms(settings, "bench_reel_ticks.exe"), {"--seconds", std::to_string(settings.seconds)});
    const bench::ChildRun run = bench::runChild(command.front(), bench::Command(command.begin() + 1, command.end()),
                                                session.environment(), bench::Output::Inherit);
    if (run.exitCode != 0)
        std::printf("bench_reel_ticks.exe failed (exit %d)\n", run.exitCode);
    return run.exitCode == 0;
}

double kibOf(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? double(info.st_size) / BytesPerKib : -1;
}

bool printSize(const Settings& settings)
{
    const double built = kibOf(settings.game);
    const double stripped = kibOf(inPrograms(settings, "rotamo-stripped.exe"));
    if (built < 0 || stripped < 0) {
        std::printf("Size: no %s or no stripped copy beside the benchmarks\n", settings.game.c_str());
        return false;
    }
    std::printf("Size of rotamo.exe: %.0f KiB as built, %.0f KiB stripped (target: under %.0f KiB stripped: %s)\n",
                built, stripped, SizeTargetKib, stripped < SizeTargetKib ? "met" : "MISSED");
    return true;
}

bool runAll(const Settings& settings)
{
    const bench::WineSession session(ROTAMO_WINE_SESSION, settings.programs + "/wine",
                                     inPrograms(settings, "bench_desktop_keeper.exe"));
    std::printf("\n===== %s =====\n", session.label().c_str());
    bool ok = runStartup(session, settings);
    std::printf("\n");
    ok = bench::runWineCpuBenchmark(session, {settings.programs, settings.seconds, settings.cpuRuns}) && ok;
    ok = runPaints(session, settings) && ok;
    std::printf("\n");
    ok = runTicks(session, settings) && ok;
    std::printf("\n");
    return printSize(settings) && ok;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string programs = bench::textOption(argc, argv, "programs", "");
    if (programs.empty()) {
        std::fprintf(stderr, "usage: run_wine_benchmarks --programs DIR [--game EXE] [--runs N] [--seconds S] "
                             "[--cpu-runs C]\n");
        return 2;
    }
    const Settings settings{programs, bench::textOption(argc, argv, "game", programs + "/../../rotamo.exe"),
                            bench::intOption(argc, argv, "runs", DefaultRuns),
                            bench::intOption(argc, argv, "seconds", DefaultSeconds),
                            bench::intOption(argc, argv, "cpu-runs", DefaultCpuRuns)};
    try {
        return runAll(settings) ? 0 : 1;
    } catch (const std::exception& error) {
        std::printf("wine: %s\n", error.what());
        return 1;
    }
}
