// Start-up to the first painted frame: the game against a bare window of the same kind, whole processes.
#pragma once

#include "ChildProcess.h"

#include <string>
#include <vector>

namespace bench {

using Command = std::vector<std::string>;  // the program, then its arguments

struct StartupComparison {
    std::string label;  // where the programs run, for the table's title
    Environment environment;
    Command game;
    Command bare;
    double wallTarget;    // game/bare, medians
    double memoryTarget;
};

// Runs each program the given number of times, alternating, and prints the table; true if all ran.
bool runStartupBenchmark(const StartupComparison& comparison, int runs);

} // namespace bench
