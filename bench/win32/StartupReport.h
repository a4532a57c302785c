// What the start-up programs print: the time from main() to the first painted frame.
#pragma once

#include <chrono>

namespace bench {

using Moment = std::chrono::steady_clock::time_point;

// Prints "first_frame_ms <ms>" for the driver and returns the exit code: 0, or 1 with a message
// when no frame came in time.
int reportFirstFrame(bool painted, Moment sinceMain, Moment firstFrame);

} // namespace bench
