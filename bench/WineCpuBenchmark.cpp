#include "WineCpuBenchmark.h"

#include "Statistics.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

constexpr double TargetRatio = 1.2;
constexpr double Percent = 100.0;
constexpr double MillisecondsPerSecond = 1000.0;
const std::string PhaseKey = "phase";

// One run of one phase: the child as a whole, the two servers, and the phase as the child saw it.
struct PhaseRun {
    double wallSeconds = 0;
    double userSeconds = 0;
    double systemSeconds = 0;
    double wineserverSeconds = 0;
    double displaySeconds = 0;
    double phaseWallSeconds = 0;
    double phaseCpuSeconds = 0;  // GetProcessTimes over the phase
    long ticks = 0;

    double cpuSeconds() const { return userSeconds + systemSeconds; }
};

struct Round {
    PhaseRun gameIdle, gameTurning, floorIdle, floorTurning;
};

// The program's own line: "phase NAME WALL USER SYSTEM TICKS".
bool readPhaseLine(const std::string& output, PhaseRun& run)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key, name;
        double user = 0, system = 0;
        if (words >> key >> name >> run.phaseWallSeconds >> user >> system >> run.ticks && key == PhaseKey) {
            run.phaseCpuSeconds = user + system;
            return true;
        }
    }
    return false;
}

PhaseRun runPhase(const WineSession& session, const WineCpuSettings& settings, const std::string& program,
                  const std::string& phase)
{
    const double serverBefore = session.wineserverSeconds();
    const double displayBefore = session.displaySeconds();
    const Command command = session.command(settings.programs + "/" + program,
                                            {"--phase", phase, "--seconds", std::to_string(settings.seconds)});
    const ChildRun child =
        runChild(command.front(), Command(command.begin() + 1, command.end()), session.environment(), Output::Capture);
    PhaseRun run;
    run.wallSeconds = child.wallMs / MillisecondsPerSecond;
    run.userSeconds = child.userSeconds;
    run.systemSeconds = child.systemSeconds;
    run.wineserverSeconds = session.wineserverSeconds() - serverBefore;
    run.displaySeconds = session.displaySeconds() - displayBefore;
    if (child.exitCode != 0 || !readPhaseLine(child.output, run))
        throw std::runtime_error(program + " --phase " + phase + " failed (exit " + std::to_string(child.exitCode) +
                                 ")\n" + child.output);
    return run;
}

// Game and floor, idle and turning, in an order that changes from round to round.
Round runRound(const WineSession& session, const WineCpuSettings& settings, int index)
{
    Round round;
    const bool gameFirst = index % 2 == 0;
    auto runGame = [&] {
        round.gameIdle = runPhase(session, settings, "bench_reel_cpu.exe", "idle");
        round.gameTurning = runPhase(session, settings, "bench_reel_cpu.exe", "turning");
    };
    auto runFloor = [&] {
        round.floorTurning = runPhase(session, settings, "bench_reel_floor.exe", "turning");
        round.floorIdle = runPhase(session, settings, "bench_reel_floor.exe", "idle");
    };
    if (gameFirst) {
        runGame();
        runFloor();
    } else {
        runFloor();
        runGame();
    }
    return round;
}

double percentOfCore(double seconds, int phaseSeconds)
{
    return Percent * seconds / double(phaseSeconds);
}

void printRun(const char* name, const PhaseRun& run)
{
    std::printf("  %-24s %7.2f %8.3f %8.3f %8.3f %11.3f %9.3f %8.3f %6ld\n", name, run.wallSeconds, run.cpuSeconds(),
                run.userSeconds, run.systemSeconds, run.wineserverSeconds, run.displaySeconds, run.phaseCpuSeconds,
                run.ticks);
}

void printDifference(const char* name, const PhaseRun& idle, const PhaseRun& turning, int seconds)
{
    const double added = turning.cpuSeconds() - idle.cpuSeconds();
    std::printf("  %s: turning - idle %.3f s = %.2f %% of one core, %.3f ms per tick; wineserver %+.3f s, "
                "X server %+.3f s\n",
                name, added, percentOfCore(added, seconds),
                turning.ticks > 0 ? MillisecondsPerSecond * added / double(turning.ticks) : 0.0,
                turning.wineserverSeconds - idle.wineserverSeconds, turning.displaySeconds - idle.displaySeconds);
}

void printFirstRound(const Round& round, const std::string& label, int seconds)
{
    std::printf("CPU over %d s, %s (the wine child's user+sys by wait4, start-up included, each phase its own run)\n",
                seconds, label.c_str());
    std::printf("  %-24s %7s %8s %8s %8s %11s %9s %8s %6s\n", "run", "wall s", "CPU s", "user s", "sys s",
                "wineserver", "X server", "own CPU", "ticks");
    printRun("game, idle (baseline)", round.gameIdle);
    printRun("game, 3 reels turning", round.gameTurning);
    printRun("floor, idle (baseline)", round.floorIdle);
    printRun("floor, 3 timers turning", round.floorTurning);
    printDifference("game ", round.gameIdle, round.gameTurning, seconds);
    printDifference("floor", round.floorIdle, round.floorTurning, seconds);
    std::printf("  (own CPU: the phase alone as the process reads it, GetProcessTimes, in 10-ms steps under wine)\n");
}

void printSpread(const char* name, const std::vector<double>& percentages)
{
    const Summary summary = summarize(percentages);
    std::printf("  %-30s median %5.2f %%  min %5.2f %%  max %5.2f %%\n", name, summary.median, summary.min,
                summary.max);
}

void printRounds(const std::vector<Round>& rounds, int seconds)
{
    std::vector<double> game, baseline, gameWithServer, baselineWithServer;
    for (const Round& round : rounds) {
        const double gameAdded = round.gameTurning.cpuSeconds() - round.gameIdle.cpuSeconds();
        const double floorAdded = round.floorTurning.cpuSeconds() - round.floorIdle.cpuSeconds();
        game.push_back(percentOfCore(gameAdded, seconds));
        baseline.push_back(percentOfCore(floorAdded, seconds));
        gameWithServer.push_back(percentOfCore(
            gameAdded + round.gameTurning.wineserverSeconds - round.gameIdle.wineserverSeconds, seconds));
        baselineWithServer.push_back(percentOfCore(
            floorAdded + round.floorTurning.wineserverSeconds - round.floorIdle.wineserverSeconds, seconds));
    }
    std::printf(" over %zu rounds (turning - idle, %% of one core):\n", rounds.size());
    printSpread("game", game);
    printSpread("floor (baseline)", baseline);
    printSpread("game with its wineserver time", gameWithServer);
    printSpread("floor with its wineserver time", baselineWithServer);
    const double ratio = summarize(game).median / summarize(baseline).median;
    std::printf("  game / floor (medians): x%.2f (target <= %.2f: %s); with the wineserver's time: x%.2f\n", ratio,
                TargetRatio, ratio <= TargetRatio ? "met" : "MISSED",
                summarize(gameWithServer).median / summarize(baselineWithServer).median);
}

} // namespace

bool runWineCpuBenchmark(const WineSession& session, const WineCpuSettings& settings)
{
    std::vector<Round> rounds;
    try {
        for (int i = 0; i < settings.runs; ++i)
            rounds.push_back(runRound(session, settings, i));
    } catch (const std::exception& error) {
        std::printf("CPU benchmark: %s\n", error.what());
        return false;
    }
    printFirstRound(rounds.front(), session.label(), settings.seconds);
    printRounds(rounds, settings.seconds);
    return true;
}

} // namespace bench
