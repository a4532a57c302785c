// A top-level window moved onto a monitor of another DPI, as Windows does it: the window is asked
// the size it wants there (WM_GETDPISCALEDSIZE, with the system's linear scaling if it does not
// answer), its frame and menu bar take the new DPI's size, and it is told the new DPI with the
// rectangle the system suggests (WM_DPICHANGED).
#pragma once

#include <windows.h>

namespace wintest {

struct MonitorChange {
    RECT suggested{};       // what WM_DPICHANGED carried
    int windowMoves = 0;    // times the window was moved or sized while it handled WM_DPICHANGED
};

// The window's top-left corner goes to `topLeft` on a monitor of `dpi`. The system may suggest
// another size than the window asked for; `resized` is added to the size it asked for.
MonitorChange moveToMonitor(HWND window, UINT dpi, POINT topLeft, SIZE resized = SIZE{0, 0});

} // namespace wintest
