// The Win32 side of Bench.h.
#include "Bench.h"

#include "Application.h"
#include "Win32Support.h"

#include <windows.h>

namespace bench {
namespace {

constexpr UINT ProbeMessage = WM_APP + 0x51;
constexpr DWORD NoWait = 0;
constexpr int ClassNameCapacity = 128;

// Sees every WM_PAINT this thread's loop takes, before it is dispatched, while the window's
// update region is still there, without the windows' code taking part.
std::function<void(HWND painted)> paintSeen;

LRESULT CALLBACK paintHook(int code, WPARAM removal, LPARAM messageAddress)
{
    const auto* message = reinterpret_cast<const MSG*>(messageAddress);
    if (code == HC_ACTION && removal == PM_REMOVE && message->message == WM_PAINT && paintSeen)
        paintSeen(message->hwnd);
    return CallNextHookEx(nullptr, code, removal, messageAddress);
}

void runSeeingPaints(int milliseconds, std::function<void(HWND painted)> observer)
{
    paintSeen = std::move(observer);
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, paintHook, nullptr, GetCurrentThreadId());
    runEventLoopFor(milliseconds);
    UnhookWindowsHookEx(hook);
    paintSeen = nullptr;
}

// The first frame of this thread's windows.
struct Watch {
    HWND probe = nullptr;
    bool probePending = false;
    std::optional<Clock::time_point> firstFrame;
};

Watch* watching = nullptr;

bool paintPending()
{
    return (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) != 0;
}

// A message posted when a WM_PAINT is taken comes back once that paint is done, ahead of the
// paints of other windows, as posted messages come before paints. Once none is left to paint,
// the frame is complete.
LRESULT CALLBACK probeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != ProbeMessage || !watching)
        return DefWindowProcW(window, message, wParam, lParam);
    watching->probePending = false;
    if (!watching->firstFrame && !paintPending()) {
        // Wine hands finished painting to the X server whenever the thread waits for messages.
        GdiFlush();
        MsgWaitForMultipleObjectsEx(0, nullptr, NoWait, QS_ALLINPUT, 0);
        watching->firstFrame = Clock::now();
        PostQuitMessage(0);
    }
    return 0;
}

double seconds(const FILETIME& time)
{
    return double((ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
}

} // namespace

// The game's own message loop, timers and all; the baselines run on it too.
void runEventLoopFor(int milliseconds)
{
    platform::processEventsFor(milliseconds);
}

// The loop ends at the first frame with a WM_QUIT, taken off the queue again here.
std::optional<Clock::time_point> runUntilFirstFrame()
{
    Watch watch;
    watch.probe = CreateWindowExW(0, platform::registerWindowClass(L"BenchFirstFrameProbe", probeProcedure), L"", 0, 0,
                                  0, 0, 0, HWND_MESSAGE, nullptr, platform::programModule(), nullptr);
    watching = &watch;
    runSeeingPaints(FirstFrameLimitMs, [&watch](HWND) {
        if (!watch.firstFrame && !watch.probePending) {
            watch.probePending = true;
            PostMessageW(watch.probe, ProbeMessage, 0, 0);
        }
    });
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    DestroyWindow(watch.probe);
    watching = nullptr;
    return watch.firstFrame;
}

CpuUse processCpuUse()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    return {seconds(user), seconds(kernel)};
}

std::string systemName()
{
    using VersionFunction = const char* (*)();
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    FARPROC found = ntdll ? GetProcAddress(ntdll, "wine_get_version") : nullptr;
    // Through the generic function type, which any function pointer may be cast to and back.
    auto version = reinterpret_cast<VersionFunction>(reinterpret_cast<void (*)()>(found));
    return version ? std::string("wine ") + version() : std::string("Windows");
}

// By window class, with the area each has to paint. A cell draws its new picture at once, outside
// any paint message, so these show what else a tick makes repaint.
void countPaints(const platform::Form&, int milliseconds, const long& ticks)
{
    std::map<std::string, PaintTally> tallies;
    const long ticksBefore = ticks;
    runSeeingPaints(milliseconds, [&tallies](HWND painted) {
        char name[ClassNameCapacity] = {};
        GetClassNameA(painted, name, ClassNameCapacity);
        RECT update{};
        GetUpdateRect(painted, &update, FALSE);
        PaintTally& tally = tallies[name];
        ++tally.paints;
        tally.pixels += (long long)(update.right - update.left) * (update.bottom - update.top);
    });
    printPaints("paint messages", milliseconds, ticks - ticksBefore, tallies,
                "    %-24s %6ld paints %7.2f paints/tick %10.0f px/tick\n");
}

} // namespace bench
