// The reels' CPU use under wine, repeated, against the floor of a bare Win32 window. Each phase is
// a run of its own: the CPU of the whole wine child comes from wait4 to the microsecond, where the
// process's own GetProcessTimes moves in wine's 10-ms steps; the idle run, start-up and all, is
// subtracted from the turning one.
#pragma once

#include "WineSession.h"

#include <string>

namespace bench {

struct WineCpuSettings {
    std::string programs;  // the folder of the Windows benchmark programs
    int seconds;
    int runs;
};

// Prints the first round in full and the spread over all rounds; true if every run worked.
bool runWineCpuBenchmark(const WineSession& session, const WineCpuSettings& settings);

} // namespace bench
