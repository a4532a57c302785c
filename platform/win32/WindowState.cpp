#include "WindowState.h"

#include "Win32Support.h"

namespace platform {

void setWindowText(NativeControl& control, const std::wstring& text)
{
    if (control.hwnd)
        SetWindowTextW(control.hwnd, text.c_str());
    else
        control.plan.text = text;
}

std::wstring windowTextOf(const NativeControl& control)
{
    return control.hwnd ? windowText(control.hwnd) : control.plan.text;
}

bool windowEnabled(const NativeControl& control)
{
    return control.hwnd ? IsWindowEnabled(control.hwnd) != FALSE : control.plan.enabled;
}

void setWindowEnabled(NativeControl& control, bool enabled)
{
    if (control.hwnd)
        EnableWindow(control.hwnd, enabled);
    else
        control.plan.enabled = enabled;
}

bool windowVisible(const NativeControl& control)
{
    return control.hwnd ? (GetWindowLongPtrW(control.hwnd, GWL_STYLE) & WS_VISIBLE) != 0 : control.plan.visible;
}

// Its area and its siblings' are erased with the next paint, not at once: at once, the system
// would erase every sibling still waiting for its paint, a round of trips each. A window hidden
// with the focus goes through ShowWindow, which hands the focus to the form.
void setWindowVisible(NativeControl& control, bool visible)
{
    if (!control.hwnd) {
        control.plan.visible = visible;
        return;
    }
    if (!visible && GetFocus() == control.hwnd) {
        ShowWindow(control.hwnd, SW_HIDE);
        return;
    }
    SetWindowPos(control.hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE |
                     (visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void setClassStyle(NativeControl& control, DWORD mask, DWORD style)
{
    if (!control.hwnd) {
        control.plan.style = (control.plan.style & ~mask) | style;
        return;
    }
    const LONG_PTR kept = GetWindowLongPtrW(control.hwnd, GWL_STYLE) & ~LONG_PTR(mask);
    SetWindowLongPtrW(control.hwnd, GWL_STYLE, kept | LONG_PTR(style));
}

} // namespace platform
