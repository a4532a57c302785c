#include "MessageLoop.h"

#include "ClockScheduler.h"
#include "DrawnControls.h"
#include "RetiredWindows.h"
#include "SystemTime.h"
#include "Win32Support.h"

#include <windows.h>

namespace platform {
namespace {

// False once WM_QUIT came; its code is then in exitCode. A handler may enter a loop of the
// system's own, so the beat is held while the messages that came are handed on; a wake-up by
// the clocks' own timer, with no message, costs nothing more.
bool dispatchPending(int& exitCode)
{
    destroyRetiredWindows();
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return true;
    ModalBeat handling;
    do {
        if (message.message == WM_QUIT) {
            exitCode = int(message.wParam);
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    } while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    return true;
}

// Until a message comes, a clock's deadline or the time-out, whichever is first. What the ticks
// and messages since the last wait changed goes on the screen first.
void waitForWork(DWORD timeoutMs)
{
    drawChangedControls();
    HANDLE timer = clockWaitHandle();
    const DWORD woken =
        MsgWaitForMultipleObjectsEx(timer ? 1 : 0, timer ? &timer : nullptr, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    backend::clockScheduler().raiseDueTicks(timer && woken == WAIT_OBJECT_0);
}

constexpr const wchar_t* BeatClass = L"RotamoClockBeat";
constexpr UINT_PTR BeatTimer = 1;

int beatHolds = 0;
bool beating = false;

void stopBeat();

// The beat's WM_TIMER comes to a window procedure of ours, not to a timer callback: the system
// runs those inside an exception handler of its own, which would swallow a fault in a tick. The
// system's loop that handed it on may wait next, so the ticks' pictures go on the screen here.
LRESULT CALLBACK beatProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_TIMER || wParam != BeatTimer)
        return DefWindowProcW(window, message, wParam, lParam);
    backend::clockScheduler().raiseDueTicks(false);
    drawChangedControls();
    if (!clockWaitHandle())
        stopBeat();
    return 0;
}

HWND beatWindow()
{
    static const HWND window = CreateWindowExW(0, registerWindowClass(BeatClass, beatProcedure), L"", 0, 0, 0, 0, 0,
                                               HWND_MESSAGE, nullptr, programModule(), nullptr);
    return window;
}

// Only while a clock runs: the timer would wake the thread for nothing otherwise.
void startBeat()
{
    if (!beating && clockWaitHandle())
        beating = SetTimer(beatWindow(), BeatTimer, USER_TIMER_MINIMUM, nullptr) != 0;
}

void stopBeat()
{
    if (beating)
        KillTimer(beatWindow(), BeatTimer);
    beating = false;
}

} // namespace

int runMessageLoop()
{
    ClockScheduler& scheduler = backend::clockScheduler();
    int exitCode = 0;
    for (;;) {
        if (!dispatchPending(exitCode))
            return exitCode;
        scheduler.raiseDueTicks(false);
        waitForWork(INFINITE);
    }
}

void runMessageLoopFor(int milliseconds)
{
    ClockScheduler& scheduler = backend::clockScheduler();
    const std::int64_t end = scheduler.now() + scheduler.countsFromMilliseconds(milliseconds);
    const std::int64_t countsPerMs = scheduler.countsFromMilliseconds(1);
    int exitCode = 0;
    for (;;) {
        if (!dispatchPending(exitCode)) {
            PostQuitMessage(exitCode);
            return;
        }
        scheduler.raiseDueTicks(false);
        const std::int64_t remaining = end - scheduler.now();
        if (remaining <= 0) {
            // The caller may look at the screen next, as after a wait.
            drawChangedControls();
            return;
        }
        waitForWork(DWORD((remaining + countsPerMs - 1) / countsPerMs));
    }
}

// Each hold looks again whether a clock runs: one may have started since the outer hold began.
ModalBeat::ModalBeat()
{
    ++beatHolds;
    startBeat();
}

ModalBeat::~ModalBeat()
{
    if (--beatHolds == 0)
        stopBeat();
}

} // namespace platform
