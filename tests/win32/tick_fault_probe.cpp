// A clock whose tick faults while a message box is up, so that the tick comes from the beat that
// keeps the clocks going in the box's loop. The fault must reach the top, where this probe ends
// with its code; a system that swallowed it would leave the box up until the watch gives up and
// ends the probe with Swallowed.
#include "Application.h"
#include "Backend.h"
#include "Dialogs.h"
#include "Form.h"

#include <windows.h>

namespace {

constexpr UINT Swallowed = 3;
constexpr DWORD WatchMs = 8000;
constexpr int TickMs = 50;

LONG WINAPI endWithFault(EXCEPTION_POINTERS* fault)
{
    TerminateProcess(GetCurrentProcess(), fault->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

DWORD WINAPI watch(void*)
{
    Sleep(WatchMs);
    TerminateProcess(GetCurrentProcess(), Swallowed);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    SetUnhandledExceptionFilter(endWithFault);
    CloseHandle(CreateThread(nullptr, 0, watch, nullptr, 0, nullptr));
    platform::Form owner("probe", 3000, 2000);
    owner.Show();
    auto faulting = platform::backend::makeClock(
        [] { RaiseException(DWORD(EXCEPTION_ACCESS_VIOLATION), EXCEPTION_NONCONTINUABLE, 0, nullptr); });
    faulting->start(TickMs);
    platform::messageBox(owner, "the tick faults", platform::ButtonsOk);
    return 0;
}
