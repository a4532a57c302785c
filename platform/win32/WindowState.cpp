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

void setWindowVisible(NativeControl& control, bool visible)
{
    if (control.hwnd)
        ShowWindow(control.hwnd, visible ? SW_SHOWNA : SW_HIDE);
    else
        control.plan.visible = visible;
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
