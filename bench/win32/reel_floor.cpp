// What the system itself costs for the same rhythm: a bare window whose three timers, at the fast
// speed's intervals, each repaint a plain rectangle of a reel's size. The game cannot go below this.
// One phase per run, idle or turning, as bench_reel_cpu.exe.
//   bench_reel_floor.exe --phase idle|turning [--seconds S]
#include "BenchOptions.h"
#include "CpuTime.h"
#include "FirstFrame.h"
#include "MessagePump.h"

#include <windows.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int DefaultSeconds = 10;
constexpr int MillisecondsPerSecond = 1000;
constexpr int SettleMs = 500;
constexpr int ReelCount = 3;
constexpr std::array<UINT, ReelCount> FastIntervals = {65, 60, 70};
// A reel's column of cells in the game's client area, in pixels.
constexpr std::array<int, ReelCount> ReelLefts = {32, 168, 296};
constexpr std::array<int, ReelCount> ReelWidths = {129, 121, 121};
constexpr int ReelTop = 96;
constexpr int ReelHeight = 195;
constexpr int ClientWidth = 456;
constexpr int ClientHeight = 466;
constexpr COLORREF DarkRed = RGB(0x80, 0, 0);

struct FloorScene {
    HWND window = nullptr;
    std::array<HWND, ReelCount> reels{};
    HBRUSH paint = CreateSolidBrush(DarkRed);
    long ticks = 0;
};

FloorScene scene;

LRESULT CALLBACK reelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT area;
    GetClientRect(window, &area);
    FillRect(dc, &area, scene.paint);
    EndPaint(window, &paint);
    return 0;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_TIMER || wParam >= ReelCount)
        return DefWindowProcW(window, message, wParam, lParam);
    ++scene.ticks;
    InvalidateRect(scene.reels[wParam], nullptr, FALSE);
    return 0;
}

const wchar_t* registerClass(const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
    return name;
}

void makeWindows()
{
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT outer{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    scene.window = CreateWindowExW(0, registerClass(L"BenchFloor", windowProcedure), L"floor", style, CW_USEDEFAULT,
                                   CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    const wchar_t* reelClass = registerClass(L"BenchFloorReel", reelProcedure);
    for (int i = 0; i < ReelCount; ++i)
        scene.reels[i] = CreateWindowExW(0, reelClass, L"", WS_CHILD | WS_VISIBLE, ReelLefts[i], ReelTop,
                                         ReelWidths[i], ReelHeight, scene.window, nullptr, GetModuleHandleW(nullptr),
                                         nullptr);
    ShowWindow(scene.window, SW_SHOW);
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = bench::intOption(argc, argv, "seconds", DefaultSeconds);
    const std::string phase = bench::textOption(argc, argv, "phase", "turning");
    makeWindows();
    if (!bench::waitForFirstFrame(bench::pumpMessagesFor))
        return 1;
    bench::pumpMessagesFor(SettleMs);

    if (phase != "idle")
        for (UINT_PTR i = 0; i < ReelCount; ++i)
            SetTimer(scene.window, i, FastIntervals[i], nullptr);
    const bench::CpuUse before = bench::processCpuUse();
    const auto start = std::chrono::steady_clock::now();
    bench::pumpMessagesFor(seconds * MillisecondsPerSecond);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bench::CpuUse used = bench::processCpuUse() - before;
    std::printf("phase %s %.4f %.4f %.4f %ld\n", phase.c_str(), wall, used.userSeconds, used.systemSeconds,
                scene.ticks);
    return 0;
}
