// What the system itself costs for the same rhythm: a bare window whose three timers, at the fast
// speed's intervals, each repaint a plain rectangle of a reel's size. The game cannot go below this.
// One phase per run, idle or turning, as bench_reel_cpu.exe; it prints the phase line of Bench.h.
//   bench_reel_floor.exe SECONDS idle|turning
#include "Bench.h"
#include "Win32Support.h"

#include <windows.h>

#include <cstdlib>

namespace {

constexpr int ClientWidth = 456;
constexpr int ClientHeight = 466;
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

const HBRUSH DarkRed = CreateSolidBrush(RGB(0x80, 0, 0));
std::array<HWND, 3> reels{};
long ticks = 0;

LRESULT CALLBACK reelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT area;
    GetClientRect(window, &area);
    FillRect(dc, &area, DarkRed);
    EndPaint(window, &paint);
    return 0;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_TIMER || wParam >= reels.size())
        return DefWindowProcW(window, message, wParam, lParam);
    ++ticks;
    InvalidateRect(reels[wParam], nullptr, FALSE);
    return 0;
}

HWND makeWindows()
{
    RECT outer{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&outer, WindowStyle, FALSE, 0);
    HWND window = CreateWindowExW(0, platform::registerWindowClass(L"BenchFloor", windowProcedure), L"floor", WindowStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const wchar_t* reelClass = platform::registerWindowClass(L"BenchFloorReel", reelProcedure);
    for (std::size_t i = 0; i < reels.size(); ++i)
        reels[i] = CreateWindowExW(0, reelClass, L"", WS_CHILD | WS_VISIBLE, bench::ReelLefts[i], bench::ReelTop,
                                   bench::ReelWidths[i], bench::ReelHeight, window, nullptr, GetModuleHandleW(nullptr),
                                   nullptr);
    ShowWindow(window, SW_SHOW);
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const std::string phase = argc > 2 ? argv[2] : "turning";
    HWND window = makeWindows();
    if (!bench::runUntilFirstFrame())
        return 1;
    bench::runEventLoopFor(bench::SettleMs);
    if (phase != "idle")
        for (UINT_PTR i = 0; i < reels.size(); ++i)
            SetTimer(window, i, UINT(bench::FastIntervals[i]), nullptr);
    bench::measurePhase(phase, seconds, ticks);
    return 0;
}
