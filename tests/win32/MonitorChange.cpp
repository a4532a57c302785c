#include "MonitorChange.h"

#include "Dpi.h"

#include <commctrl.h>

#include <map>

namespace wintest {
namespace {

constexpr UINT_PTR FrameAtDpiId = 0x4450;

struct FrameAtDpi {
    UINT dpi = 0;
    bool dpiChanging = false;
    int moves = 0;
};

std::map<HWND, FrameAtDpi>& framedWindows()
{
    static std::map<HWND, FrameAtDpi> windows;
    return windows;
}

// Wine has one DPI for all its monitors and keeps the frame at it; on Windows the frame and menu
// bar follow the monitor's DPI. So the window's client area is worked out here as Windows would
// at the monitor's DPI: the outer rectangle less the frame and menu bar for that DPI.
LRESULT CALLBACK frameAtDpi(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto& frame = *reinterpret_cast<FrameAtDpi*>(data);
    switch (message) {
    case WM_NCCALCSIZE: {
        RECT& rect = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
        RECT insets{0, 0, 0, 0};
        AdjustWindowRectExForDpi(&insets, DWORD(GetWindowLongPtrW(window, GWL_STYLE)), GetMenu(window) != nullptr,
                                 DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE)), frame.dpi);
        rect.left -= insets.left;
        rect.top -= insets.top;
        rect.right -= insets.right;
        rect.bottom -= insets.bottom;
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        if (frame.dpiChanging)
            ++frame.moves;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, frameAtDpi, FrameAtDpiId);
        framedWindows().erase(window);
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

FrameAtDpi& frameOf(HWND window)
{
    auto [found, added] = framedWindows().try_emplace(window, FrameAtDpi{platform::dpiOfWindow(window)});
    if (added)
        SetWindowSubclass(window, frameAtDpi, FrameAtDpiId, reinterpret_cast<DWORD_PTR>(&found->second));
    return found->second;
}

} // namespace

MonitorChange moveToMonitor(HWND window, UINT dpi, POINT topLeft, SIZE resized)
{
    FrameAtDpi& frame = frameOf(window);
    RECT outer;
    GetWindowRect(window, &outer);
    SIZE size{outer.right - outer.left, outer.bottom - outer.top};
    if (!SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size)))
        size = SIZE{MulDiv(size.cx, int(dpi), int(frame.dpi)), MulDiv(size.cy, int(dpi), int(frame.dpi))};

    frame.dpi = dpi;
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);

    MonitorChange change;
    change.suggested = RECT{topLeft.x, topLeft.y, topLeft.x + size.cx + resized.cx, topLeft.y + size.cy + resized.cy};
    frame.moves = 0;
    frame.dpiChanging = true;
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&change.suggested));
    frame.dpiChanging = false;
    change.windowMoves = frame.moves;
    return change;
}

} // namespace wintest
