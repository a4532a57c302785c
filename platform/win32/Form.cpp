#include "Form.h"

#include "Control.h"
#include "ControlWindows.h"
#include "Dpi.h"
#include "FormWindow.h"
#include "GdiObjects.h"
#include "RetiredWindows.h"
#include "Win32Native.h"
#include "Win32Support.h"

namespace platform {
namespace {

struct CaptionCount {
    std::wstring caption;
    DWORD process;
    int count;
};

// The form's font for every control with a window and no font of its own.
void giveFormFont(NativeForm& form)
{
    for (NativeControl* control : form.controls) {
        if (!control->hwnd)
            continue;
        control->font.inherit(form.font, control->hwnd, form.dpi);
        if (control->view)
            control->view->fontChanged();
    }
}

BOOL CALLBACK countWindow(HWND window, LPARAM data)
{
    auto& counting = *reinterpret_cast<CaptionCount*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == counting.process && IsWindowVisible(window) && windowText(window) == counting.caption)
        ++counting.count;
    return TRUE;
}

} // namespace

NativeForm::~NativeForm()
{
    // The window takes its menu bar and every menu below it along, and its child windows.
    forgetRetiredWindows(*this);
    if (hwnd)
        DestroyWindow(hwnd);
    gdi::release(bigIcon);
    gdi::release(smallIcon);
}

Form::Form(const std::string& caption, int clientWidthTwips, int clientHeightTwips)
    : native_(std::make_unique<NativeForm>()), backColor_(SystemButtonFace)
{
    native_->caption = toWide(caption);
    native_->clientWidthTwips = clientWidthTwips;
    native_->clientHeightTwips = clientHeightTwips;
    native_->closedByUser = [this] { closedByUser(); };
    native_->hwnd = makeFormWindow(*native_);
    native_->dpi = dpiOfWindow(native_->hwnd);
    // Its client area is fitted as it is shown, when the menu bar is there too.
    setBackColor(backColor_);
}

Form::~Form() = default;

void Form::showWindow()
{
    NativeForm& form = *native_;
    const bool reopened = form.closed;
    if (reopened) {
        form.closed = false;
        placeAsNewWindow(form);
    }
    // Already shown, restored and in front: asking again would only make the system work.
    if (!reopened && IsWindowVisible(form.hwnd) && !IsIconic(form.hwnd) && GetForegroundWindow() == form.hwnd)
        return;
    const bool hidden = !IsWindowVisible(form.hwnd);
    if (hidden || reopened) {
        if (clientScreenPlace_)
            takeDpiOfScreenPlace(form);
        if (form.hasFont)
            giveFormFont(form);
        if (!form.childrenLaidOut) {
            layOutChildWindows(form);
            applyIcons(form);
        }
        placeForShowing(form, clientScreenPlace_);
    }
    if (IsIconic(form.hwnd))
        ShowWindow(form.hwnd, SW_RESTORE);
    ShowWindow(form.hwnd, SW_SHOW);
    // A hidden window shown is activated and on top already; one already shown may lie behind.
    if (!hidden)
        BringWindowToTop(form.hwnd);
    SetForegroundWindow(form.hwnd);
}

bool Form::isShown() const
{
    return IsWindowVisible(native_->hwnd) != FALSE;
}

// The cells paint the form's colour where their pictures are transparent, and the buttons around
// their rounded corners, so every child is painted again at once, not only the form.
void Form::setBackColor(Colour colour)
{
    backColor_ = colour;
    native_->background.set(colour);
    for (NativeControl* control : native_->controls)
        if (control->view)
            control->view->backgroundChanged();
    repaintWhenShown(native_->hwnd);
}

// The form draws no text of its own; every control carries its own colours.
void Form::setForeColor(Colour) {}

// While the window is not shown, the controls take the form's font as it is shown: the layout
// gives most of them fonts of their own first, and every font made for nothing costs.
void Form::setFont(const FontSpec& font)
{
    native_->font = font;
    native_->hasFont = true;
    if (IsWindowVisible(native_->hwnd))
        giveFormFont(*native_);
}

// Loaded as the window is first shown, at the sizes of the DPI it is shown at.
void Form::setIcon(const std::string& resourceName)
{
    native_->iconName = resourceName;
    if (native_->childrenLaidOut)
        applyIcons(*native_);
}

void Form::setTabOrder(std::initializer_list<const Control*> controls)
{
    native_->tabOrder.clear();
    for (const Control* control : controls)
        native_->tabOrder.push_back(&control->native());
}

// As the close box does: the system's close command, which the window receives as WM_CLOSE.
void Form::closeAsUser()
{
    SendMessageW(native_->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The window only goes out of sight; the next Show brings it back where the system puts new windows.
void Form::closedByUser()
{
    loaded_ = false;
    native_->closed = true;
    ShowWindow(native_->hwnd, SW_HIDE);
    raiseEvent(closeHandler_);
}

int shownWindowCount(const std::string& caption)
{
    CaptionCount counting{toWide(caption), GetCurrentProcessId(), 0};
    EnumWindows(countWindow, reinterpret_cast<LPARAM>(&counting));
    return counting.count;
}

} // namespace platform
