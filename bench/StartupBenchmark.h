// Start-up to the first painted frame: the game against a bare Qt window, whole processes.
#pragma once

#include "ChildProcess.h"

#include <string>

namespace bench {

// Runs each program the given number of times, alternating, and prints the table; true if all ran.
bool runStartupBenchmark(const std::string& platformLabel, const Environment& environment, int runs);

} // namespace bench
