#include "CommandButton.h"

#include "Fonts.h"
#include "MessageLoop.h"
#include "Page.h"
#include "WebNative.h"

namespace platform {
namespace {

std::unique_ptr<NativeControl> makeButton(Form& form)
{
    return std::make_unique<NativeControl>(form.native(), page::newControl(form.native().id, page::Kind::Button));
}

} // namespace

// A click queued while the button was still enabled is refused if it has been disabled since.
CommandButton::CommandButton(Form& form) : Control(makeButton(form)), form_(form)
{
    listen(native().id, [this](int) { click(); });
}

void CommandButton::setCaption(const std::string& caption)
{
    page::setText(native().id, caption.c_str());
}

void CommandButton::setFont(const FontSpec& font)
{
    applyFont(native().id, font);
}

bool CommandButton::Enabled() const
{
    return native().enabled;
}

// Disabled with the focus, it hands the focus to its heir in the form's focus ring, else to the next
// control (page/script/ControlFocus.js).
void CommandButton::setEnabled(bool enabled)
{
    if (native().enabled == enabled)
        return;
    if (!enabled && hasFocus())
        if (CommandButton* heir = form_.focusHeir(*this))
            heir->setFocus();
    native().enabled = enabled;
    page::setEnabled(native().id, enabled);
}

void CommandButton::setClickHandler(Handler handler)
{
    clickHandler_ = std::move(handler);
}

void CommandButton::click()
{
    if (Enabled())
        raiseEvent(clickHandler_);
}

// Given while its window is hidden, the focus comes to it when the window shows (ControlFocus.js).
void CommandButton::setFocus()
{
    page::focusControl(native().form.id, native().id);
}

bool CommandButton::hasFocus() const
{
    return page::hasFocus(native().id);
}

} // namespace platform
