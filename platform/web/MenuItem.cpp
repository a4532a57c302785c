#include "MenuItem.h"

#include "MessageLoop.h"
#include "Page.h"
#include "WebNative.h"

namespace platform {

NativeMenuItem::~NativeMenuItem()
{
    forget(id);
}

// F10 or Alt alone reaches the menu bar, whose arrows move as on the desktop (page/script/MenuKeyboard.js).
MenuItem::MenuItem(Form& form, const std::string& caption) : native_(std::make_unique<NativeMenuItem>())
{
    native_->form = &form.native();
    native_->id = page::newMenu(form.native().id, caption.c_str());
}

MenuItem::MenuItem(MenuItem& parent, const std::string& caption, Kind kind) : native_(std::make_unique<NativeMenuItem>())
{
    native_->form = parent.native_->form;
    const page::MenuKind shape = caption == "-"     ? page::MenuKind::Separator
                                 : kind == Submenu ? page::MenuKind::Submenu
                                                   : page::MenuKind::Command;
    native_->id = page::newMenuItem(parent.native_->id, caption.c_str(), shape);
    native_->command = shape == page::MenuKind::Command;
    if (native_->command)
        listen(native_->id, [this](int) { click(); });
}

// The menus go with the form's window, which takes its menu bar and all below it along.
MenuItem::~MenuItem() = default;

// Marked, an item makes each command of its menu a radio item to a screen reader (page/script/Menus.js).
void MenuItem::setChecked(bool checked)
{
    checked_ = checked;
    page::setMenuChecked(native_->id, checked);
}

void MenuItem::setClickHandler(Handler handler)
{
    clickHandler_ = std::move(handler);
}

// The page closes its menus before it queues the click.
void MenuItem::click()
{
    if (native_->command)
        raiseEvent(clickHandler_);
}

} // namespace platform
