#include "CommandButton.h"

#include "ControlWindows.h"
#include "Focus.h"
#include "Fonts.h"
#include "Win32Support.h"
#include "WindowState.h"

#include <oleacc.h>

namespace platform {
namespace {

// No button is the form's default: Enter presses the focused button and nothing else.
class ButtonView : public ControlView {
public:
    ButtonView(NativeControl& control, Handler clicked) : control_(control), clicked_(std::move(clicked)) {}

    void notified(WORD code) override
    {
        if (code == BN_CLICKED)
            clicked_();
    }
    // The button's procedure repaints it there and then on WM_ENABLE; the start and stop buttons
    // change with every spin.
    bool paintsLaterWhenEnabled() const override { return true; }
    bool takesEnter() const override { return true; }
    void enterPressed() override { press(); }

    // As the button itself reports a click; a disabled button reports none. Before its window is
    // made, as the form has not been shown, the click goes straight to the handler.
    void press()
    {
        if (!windowEnabled(control_))
            return;
        if (!control_.hwnd) {
            clicked_();
            return;
        }
        SendMessageW(GetParent(control_.hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control_.hwnd), BN_CLICKED),
                     reinterpret_cast<LPARAM>(control_.hwnd));
    }

private:
    NativeControl& control_;
    Handler clicked_;
};

ButtonView& buttonView(const Control& control)
{
    return static_cast<ButtonView&>(*control.native().view);
}

std::unique_ptr<NativeControl> makeButton(Form& form)
{
    NativeForm& owner = form.native();
    auto native = std::make_unique<NativeControl>(owner, WindowPlan{L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP});
    // Said outright: not every system's own accessible object knows a button from its class.
    native->accessibleRole = ROLE_SYSTEM_PUSHBUTTON;
    return native;
}

} // namespace

CommandButton::CommandButton(Form& form) : Control(makeButton(form)), form_(form)
{
    native().view = std::make_unique<ButtonView>(native(), [this] { raiseEvent(clickHandler_); });
}

// The same caption again asks nothing of the system: a new one makes the button repaint.
void CommandButton::setCaption(const std::string& caption)
{
    std::wstring text = toWide(caption);
    if (windowTextOf(native()) != text)
        setWindowText(native(), text);
}

void CommandButton::setFont(const FontSpec& font)
{
    native().font.set(font, native().hwnd, native().form.dpi);
}

bool CommandButton::Enabled() const
{
    return windowEnabled(native());
}

void CommandButton::setEnabled(bool enabled)
{
    if (Enabled() == enabled)
        return;
    if (!enabled) {
        CommandButton* heir = form_.focusHeir(*this);
        leaveDisabledControl(native(), heir ? &heir->native() : nullptr);
    }
    setWindowEnabled(native(), enabled);
}

void CommandButton::setClickHandler(Handler handler)
{
    clickHandler_ = std::move(handler);
}

void CommandButton::click()
{
    buttonView(*this).press();
}

void CommandButton::setFocus()
{
    focusControl(native().form, native());
}

bool CommandButton::hasFocus() const
{
    return native().hwnd && GetFocus() == native().hwnd;
}

} // namespace platform
