#include "FirstFrame.h"

#include <windows.h>

#include <memory>

namespace bench {
namespace {

constexpr UINT ProbeMessage = WM_APP + 0x51;
constexpr DWORD NoWait = 0;
constexpr int LimitExitCode = 1;
constexpr int LoopSliceMs = 10;

struct WatchState {
    std::function<void()> onFirstFrame;
    HHOOK hook = nullptr;
    HWND probe = nullptr;
    bool probePending = false;
    bool painted = false;
};

std::unique_ptr<WatchState> watching;

bool paintPending()
{
    return (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) != 0;
}

// A message posted when a WM_PAINT is taken comes back once that paint is done, ahead of the
// paints of other windows, as posted messages come before paints.
LRESULT CALLBACK probeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != ProbeMessage || !watching)
        return DefWindowProcW(window, message, wParam, lParam);
    watching->probePending = false;
    if (!watching->painted && !paintPending()) {
        watching->painted = true;
        // Wine hands finished painting to the X server whenever the thread waits for messages.
        GdiFlush();
        MsgWaitForMultipleObjectsEx(0, nullptr, NoWait, QS_ALLINPUT, 0);
        watching->onFirstFrame();
    }
    return 0;
}

LRESULT CALLBACK messageHook(int code, WPARAM removal, LPARAM messageAddress)
{
    const auto* message = reinterpret_cast<const MSG*>(messageAddress);
    if (code == HC_ACTION && removal == PM_REMOVE && message->message == WM_PAINT && watching &&
        !watching->painted && !watching->probePending) {
        watching->probePending = true;
        PostMessageW(watching->probe, ProbeMessage, 0, 0);
    }
    return CallNextHookEx(nullptr, code, removal, messageAddress);
}

HWND makeProbeWindow()
{
    static const wchar_t* const className = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = probeProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"BenchFirstFrameProbe";
        RegisterClassExW(&windowClass);
        return windowClass.lpszClassName;
    }();
    return CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void CALLBACK limitReached(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    PostQuitMessage(LimitExitCode);
}

} // namespace

FirstFrameWatcher::FirstFrameWatcher(std::function<void()> onFirstFrame)
{
    watching = std::make_unique<WatchState>();
    watching->onFirstFrame = std::move(onFirstFrame);
    watching->probe = makeProbeWindow();
    watching->hook = SetWindowsHookExW(WH_GETMESSAGE, messageHook, nullptr, GetCurrentThreadId());
}

FirstFrameWatcher::~FirstFrameWatcher()
{
    UnhookWindowsHookEx(watching->hook);
    DestroyWindow(watching->probe);
    watching.reset();
}

bool FirstFrameWatcher::painted() const
{
    return watching->painted;
}

bool waitForFirstFrame(const std::function<void(int milliseconds)>& runLoopFor)
{
    FirstFrameWatcher watcher([] {});
    const ULONGLONG deadline = GetTickCount64() + FirstFrameLimitMs;
    while (!watcher.painted() && GetTickCount64() < deadline)
        runLoopFor(LoopSliceMs);
    return watcher.painted();
}

void quitAfterLimit()
{
    SetTimer(nullptr, 0, FirstFrameLimitMs, limitReached);
}

} // namespace bench
