#include "Application.h"

#include "Backend.h"
#include "MessageLoop.h"
#include "ProcessSettings.h"
#include "Win32Native.h"

#include <commctrl.h>

namespace platform {
namespace {

BOOL CALLBACK hideWindow(HWND window, LPARAM)
{
    ShowWindow(window, SW_HIDE);
    return TRUE;
}

} // namespace

// Common controls 6 for the buttons' visual styles, as the manifest asks for them. COM is started
// only when a screen reader first asks for an accessible object: most runs never need it.
Application::Application(int&, char**) : native_(std::make_unique<NativeApplication>())
{
    applyProcessSettings();
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

Application::~Application() = default;

int Application::run()
{
    return runMessageLoop();
}

void processEventsFor(int milliseconds)
{
    runMessageLoopFor(milliseconds);
}

namespace backend {

// Every window goes at once, so the user sees the program gone; the loop then ends with code 0.
void endAtOnce()
{
    EnumThreadWindows(GetCurrentThreadId(), hideWindow, 0);
    PostQuitMessage(0);
}

} // namespace backend
} // namespace platform
