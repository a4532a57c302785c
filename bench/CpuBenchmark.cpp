#include "CpuBenchmark.h"

#include "Statistics.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace bench {
namespace {

constexpr double TargetPercent = 1.5;
const std::string ResultKey = "cpu_percent";

struct Percentages {
    std::vector<double> idle;
    std::vector<double> turning;
};

// Returns the human-readable part of the output; the result line goes into the percentages.
std::string takeResult(const std::string& output, Percentages& percentages)
{
    std::istringstream lines(output);
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        double idle = 0;
        double turning = 0;
        if (words >> key >> idle >> turning && key == ResultKey) {
            percentages.idle.push_back(idle);
            percentages.turning.push_back(turning);
        } else {
            text += line + "\n";
        }
    }
    return text;
}

void printSpread(const char* name, const std::vector<double>& percentages)
{
    const Summary summary = summarize(percentages);
    std::printf("  %-22s median %5.2f %%  min %5.2f %%  max %5.2f %%\n", name, summary.median, summary.min,
                summary.max);
}

} // namespace

bool runCpuBenchmark(const Environment& environment, const std::string& seconds, int runs)
{
    Percentages percentages;
    for (int i = 0; i < runs; ++i) {
        const ChildRun run =
            runChild(siblingProgram("bench_reel_cpu"), {"--seconds", seconds}, environment, Output::Capture);
        const std::string table = takeResult(run.output, percentages);
        if (run.exitCode != 0 || percentages.turning.size() != std::size_t(i + 1)) {
            std::printf("bench_reel_cpu failed (exit %d)\n%s", run.exitCode, table.c_str());
            return false;
        }
        if (i == 0)
            std::printf("%s", table.c_str());
    }
    std::printf(" over %d runs of bench_reel_cpu:\n", runs);
    printSpread("idle (baseline)", percentages.idle);
    printSpread("3 reels turning, fast", percentages.turning);
    const double median = summarize(percentages.turning).median;
    std::printf("  target: median under %.1f %% of one core with reels turning: %s\n", TargetPercent,
                median < TargetPercent ? "met" : "MISSED");
    return true;
}

} // namespace bench
