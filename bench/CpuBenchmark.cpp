#include "CpuBenchmark.h"

#include "Statistics.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace bench {
namespace {

constexpr double TargetPercent = 1.5;
const std::string ResultKey = "cpu_percent";
const std::string FloorKey = "floor_percent";

// The floor program prints one line: its key and the percentage.
double floorPercent(const std::string& output)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        double percent = 0;
        if (words >> key >> percent && key == FloorKey)
            return percent;
    }
    return -1;
}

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
    std::vector<double> floors;
    for (int i = 0; i < runs; ++i) {
        const ChildRun run =
            runChild(siblingProgram("bench_reel_floor"), {"--seconds", seconds}, environment, Output::Capture);
        const double floor = floorPercent(run.output);
        if (run.exitCode != 0 || floor < 0) {
            std::printf("bench_reel_floor failed (exit %d)\n%s", run.exitCode, run.output.c_str());
            return false;
        }
        floors.push_back(floor);
    }
    std::printf(" over %d runs of bench_reel_cpu and of bench_reel_floor:\n", runs);
    printSpread("idle (baseline)", percentages.idle);
    printSpread("3 reels turning, fast", percentages.turning);
    printSpread("Qt floor (baseline)", floors);
    const double median = summarize(percentages.turning).median;
    std::printf("  game / Qt floor (medians): x%.2f\n", median / summarize(floors).median);
    std::printf("  target: median under %.1f %% of one core with reels turning: %s\n", TargetPercent,
                median < TargetPercent ? "met" : "MISSED");
    return true;
}

} // namespace bench
