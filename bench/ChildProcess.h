// Runs a program as a child process and measures it as a whole: wall time and peak memory.
#pragma once

#include <string>
#include <vector>

namespace bench {

using Environment = std::vector<std::string>;  // "NAME=value" entries

struct ChildRun {
    int exitCode = -1;  // -1 when the child did not exit normally
    double wallMs = 0;  // from spawning to reaping
    double peakRssMiB = 0;
    double userSeconds = 0;    // CPU of the child and of the children it waited for
    double systemSeconds = 0;
    std::string output;  // what was captured
};

// This process's environment without any display settings, plus the given entries.
Environment environmentWith(const std::vector<std::string>& displaySettings);

enum class Output {
    Inherit,           // straight to ours
    Capture,           // standard output into ChildRun::output; errors straight to ours
    CaptureWithErrors  // both into ChildRun::output
};

// Runs the program to its end.
ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments,
                  const Environment& environment, Output output);

// A program built beside this one.
std::string siblingProgram(const std::string& name);

// The full path of a program found on PATH, as posix_spawn wants it; the name itself if none.
std::string programOnPath(const std::string& name);

} // namespace bench
