#include "Control.h"

#include "Accessible.h"
#include "ControlWindows.h"
#include "DrawnControls.h"
#include "Win32Native.h"
#include "Win32Support.h"

namespace platform {

Control::Control(std::unique_ptr<NativeControl> native) : native_(std::move(native)) {}

Control::~Control() = default;

void Control::place(const TwipsRect& twips)
{
    native_->place = twips;
    native_->placed = true;
    if (!native_->hwnd) {
        placeDrawn(*native_, true);
        return;
    }
    if (!native_->form.childrenLaidOut)
        return;
    const RECT pixels = devicePixels(twips, native_->form.dpi);
    MoveWindow(native_->hwnd, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top,
               IsWindowVisible(native_->hwnd));
}

// The control's own setting, which it keeps while its form is not shown yet.
bool Control::Visible() const
{
    if (!native_->hwnd)
        return native_->shown;
    return (GetWindowLongPtrW(native_->hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Unchanged, nothing is asked of the system: showing or hiding makes it clip and repaint the siblings.
void Control::setVisible(bool visible)
{
    if (Visible() == visible)
        return;
    if (!native_->hwnd)
        showDrawn(*native_, visible);
    else
        ShowWindow(native_->hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void Control::bringToFront()
{
    if (!native_->hwnd)
        bringDrawnToFront(*native_);
    else if (!native_->form.childrenLaidOut)
        raiseBeforeLayOut(*native_);
    else
        SetWindowPos(native_->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Control::setAccessibleName(const std::string& name)
{
    std::wstring text = toWide(name);
    if (native_->accessibleName == text)
        return;
    native_->accessibleName = std::move(text);
    announceNameChange(*native_);
}

void Control::setAccessibleDescription(const std::string& description)
{
    native_->accessibleDescription = toWide(description);
}

} // namespace platform
