#include "StartupBenchmark.h"

#include "Statistics.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace bench {
namespace {

constexpr int WarmUpRuns = 1;  // fills the page cache and fontconfig's cache before counting
const char* const FirstFrameKey = "first_frame_ms ";

struct Samples {
    std::vector<double> wallMs;
    std::vector<double> firstFrameMs;
    std::vector<double> peakRssMiB;
};

double firstFrameOf(const std::string& output)
{
    const std::size_t at = output.find(FirstFrameKey);
    return at == std::string::npos ? -1 : std::atof(output.c_str() + at + std::string(FirstFrameKey).size());
}

void runOnce(const Command& command, const Environment& environment, Samples* samples)
{
    const ChildRun run =
        runChild(command.front(), Command(command.begin() + 1, command.end()), environment, Output::CaptureWithErrors);
    if (run.exitCode != 0)
        throw std::runtime_error(command.back() + " did not reach its first frame:\n" + run.output);
    if (!samples)
        return;
    samples->wallMs.push_back(run.wallMs);
    samples->firstFrameMs.push_back(firstFrameOf(run.output));
    samples->peakRssMiB.push_back(run.peakRssMiB);
}

void printRow(const char* name, const Samples& samples)
{
    const Summary wall = summarize(samples.wallMs);
    const Summary frame = summarize(samples.firstFrameMs);
    const Summary rss = summarize(samples.peakRssMiB);
    std::printf("  %-5s %7.1f %7.1f %7.1f %6.1f   %7.1f %6.1f   %7.2f %7.2f %7.2f\n", name, wall.median, wall.min,
                wall.max, wall.iqr(), frame.median, frame.iqr(), rss.median, rss.min, rss.max);
}

void printRatios(const Samples& game, const Samples& bare, double wallTarget, double memoryTarget)
{
    const double wall = summarize(game.wallMs).median / summarize(bare.wallMs).median;
    const double frame = summarize(game.firstFrameMs).median / summarize(bare.firstFrameMs).median;
    const double rss = summarize(game.peakRssMiB).median / summarize(bare.peakRssMiB).median;
    std::printf("  game/bare (medians): wall x%.2f (target <= %.2f: %s), first frame x%.2f, "
                "peak RSS x%.2f (target <= %.2f: %s)\n",
                wall, wallTarget, wall <= wallTarget ? "met" : "MISSED", frame, rss, memoryTarget,
                rss <= memoryTarget ? "met" : "MISSED");
}

} // namespace

bool runStartupBenchmark(const StartupComparison& comparison, int runs)
{
    const Command& game = comparison.game;
    const Command& bare = comparison.bare;
    const Environment& environment = comparison.environment;
    Samples gameSamples;
    Samples bareSamples;
    try {
        for (int i = 0; i < WarmUpRuns; ++i) {
            runOnce(game, environment, nullptr);
            runOnce(bare, environment, nullptr);
        }
        // Alternating, and swapping who goes first, so that drift on the machine hits both alike.
        for (int i = 0; i < runs; ++i) {
            const bool gameFirst = i % 2 == 0;
            runOnce(gameFirst ? game : bare, environment, gameFirst ? &gameSamples : &bareSamples);
            runOnce(gameFirst ? bare : game, environment, gameFirst ? &bareSamples : &gameSamples);
        }
    } catch (const std::exception& error) {
        std::printf("Start-up, %s: %s\n", comparison.label.c_str(), error.what());
        return false;
    }
    std::printf("Start-up to first painted frame, %s, %d runs each (whole process, after %d warm-up)\n",
                comparison.label.c_str(), runs, WarmUpRuns);
    std::printf("  %-5s %7s %7s %7s %6s   %7s %6s   %7s %7s %7s\n", "", "wall ms", "min", "max", "IQR",
                "frame", "IQR", "RSS MiB", "min", "max");
    printRow("game", gameSamples);
    printRow("bare", bareSamples);
    printRatios(gameSamples, bareSamples, comparison.wallTarget, comparison.memoryTarget);
    std::printf("  (wall: spawn to exit; frame: main() to first paint, in the process; RSS: peak of the child)\n");
    return true;
}

} // namespace bench
