// The reels' CPU use, repeated: one run of ten seconds is at the mercy of whatever else the machine does.
#pragma once

#include "ChildProcess.h"

#include <string>

namespace bench {

// Prints the first run's table in full and the spread over all runs; true if every run worked.
bool runCpuBenchmark(const Environment& environment, const std::string& seconds, int runs);

} // namespace bench
