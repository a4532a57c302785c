#include "MessageLoop.h"

#include "ClockScheduler.h"

#include <windows.h>

namespace platform {
namespace {

// False once WM_QUIT came; its code is then in exitCode.
bool dispatchPending(int& exitCode)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            exitCode = int(message.wParam);
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

// Until a message comes, a clock's deadline or the time-out, whichever is first.
void waitForWork(DWORD timeoutMs)
{
    ClockScheduler& scheduler = ClockScheduler::instance();
    HANDLE timer = scheduler.waitHandle();
    const DWORD woken =
        MsgWaitForMultipleObjectsEx(timer ? 1 : 0, timer ? &timer : nullptr, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    scheduler.raiseDueTicks(timer && woken == WAIT_OBJECT_0);
}

int modalDepth = 0;
UINT_PTR modalTimer = 0;

void CALLBACK modalTick(HWND, UINT, UINT_PTR, DWORD)
{
    ClockScheduler::instance().raiseDueTicks(false);
}

} // namespace

int runMessageLoop()
{
    ClockScheduler& scheduler = ClockScheduler::instance();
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
    ClockScheduler& scheduler = ClockScheduler::instance();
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
        if (remaining <= 0)
            return;
        waitForWork(DWORD((remaining + countsPerMs - 1) / countsPerMs));
    }
}

ModalBeat::ModalBeat()
{
    if (modalDepth++ == 0)
        modalTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, modalTick);
}

ModalBeat::~ModalBeat()
{
    if (--modalDepth == 0 && modalTimer) {
        KillTimer(nullptr, modalTimer);
        modalTimer = 0;
    }
}

} // namespace platform
