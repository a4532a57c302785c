// What the measuring programs share, on both backends. Bench.cpp and ShownGame.cpp hold the shared
// part; each backend's own file (qt/QtBench.cpp, win32/Win32Bench.cpp) what its toolkit does its way.
#pragma once

#include <chrono>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

class Form1;
namespace platform {
class Form;
}

namespace bench {

using Clock = std::chrono::steady_clock;

// Lets start-up work (fonts, pictures, accessibility) finish before anything is measured.
constexpr int SettleMs = 500;
// A window that has not painted by then never will; the figure would be meaningless anyway.
constexpr int FirstFrameLimitMs = 20000;
constexpr int MillisecondsPerSecond = 1000;

// The floors' three timers, at the fast speed's intervals, and a reel's column of cells in the
// game's client area of 456 x 466 pixels.
constexpr std::array<int, 3> FastIntervals = {65, 60, 70};
constexpr std::array<int, 3> ReelLefts = {32, 168, 296};
constexpr std::array<int, 3> ReelWidths = {129, 121, 121};
constexpr int ReelTop = 96;
constexpr int ReelHeight = 195;

// What one kind of control painted.
struct PaintTally {
    long paints = 0;
    long long pixels = 0;  // area of the painted regions
};

struct CpuUse {
    double userSeconds = 0;
    double systemSeconds = 0;
    long contextSwitches = 0;  // none on Win32
};

// The backend's own.
// The event loop for a while, timers and painting as in the real program.
void runEventLoopFor(int milliseconds);
// Runs the event loop until the windows shown so far have painted their first frame and it has
// gone to the screen, without their code taking part; when that was, or none within the limit.
std::optional<Clock::time_point> runUntilFirstFrame();
// The CPU this process has used, as it reads it itself: under wine in the kernel's 10-ms ticks.
CpuUse processCpuUse();
// Qt's platform plugin ("platform xcb"); under Win32 "wine 8.0", or "Windows" on Windows itself.
std::string systemName();
// Runs the event loop for the time given, counting what the form and its controls paint, and
// prints it by kind of control, per tick.
void countPaints(const platform::Form& form, int milliseconds, const long& ticks);

// Shared.
// Prints "first_frame_ms MS" since main() for the driver; returns the exit code, 1 for no frame.
int reportFirstFrame(Clock::time_point sinceMain, std::optional<Clock::time_point> firstFrame);
// Prints "  WHAT while the reels turn, over MS ms (TICKS ticks):", then a row in rowFormat (name,
// paints, paints and pixels per tick) for each kind of control and for all.
void printPaints(const char* what, int milliseconds, long ticks, const std::map<std::string, PaintTally>& tallies,
                 const char* rowFormat);
// Runs the event loop for so many seconds and prints, for the driver,
// "phase NAME WALL_S USER_S SYSTEM_S TICKS SWITCHES" of that stretch as the process saw it.
void measurePhase(const std::string& name, int seconds, const long& ticks);
// Shows the game, waits for its first frame, then runs its event loop for SettleMs. False when
// no frame came in time.
bool showAndSettle(Form1& game);
// Before each tick of reel r (0 to 2) the probe runs, then the game's own tick handler.
void tapReelTicks(Form1& game, std::function<void(int reel)> probe);

} // namespace bench
