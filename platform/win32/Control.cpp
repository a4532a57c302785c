#include "Control.h"

#include "Accessible.h"
#include "ControlWindows.h"
#include "DrawnControls.h"
#include "Win32Native.h"
#include "Win32Support.h"
#include "WindowState.h"

namespace platform {

Control::Control(std::unique_ptr<NativeControl> native) : native_(std::move(native)) {}

Control::~Control() = default;

namespace {

bool samePlace(const TwipsRect& a, const TwipsRect& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

} // namespace

// A window laid out already moves only when its place changes: a move makes the system repaint.
void Control::place(const TwipsRect& twips)
{
    const bool unchanged = native_->placed && samePlace(native_->place, twips);
    native_->place = twips;
    native_->placed = true;
    if (native_->drawn) {
        placeDrawn(*native_, true);
        return;
    }
    if (!native_->form.childrenLaidOut || unchanged)
        return;
    const RECT pixels = devicePixels(twips, native_->form.dpi);
    MoveWindow(native_->hwnd, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top,
               IsWindowVisible(native_->hwnd));
}

// The control's own setting, which it keeps while its form is not shown yet.
bool Control::Visible() const
{
    if (native_->drawn)
        return native_->shown;
    return windowVisible(*native_);
}

// Unchanged, nothing is asked of the system: showing or hiding makes it clip and repaint the siblings.
void Control::setVisible(bool visible)
{
    if (Visible() == visible)
        return;
    if (native_->drawn)
        showDrawn(*native_, visible);
    else
        setWindowVisible(*native_, visible);
}

void Control::bringToFront()
{
    if (native_->drawn)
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
