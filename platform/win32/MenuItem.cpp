#include "MenuItem.h"

#include "FormWindow.h"
#include "MenuCommands.h"
#include "Win32Native.h"
#include "Win32Support.h"

#include <map>

namespace platform {
namespace {

constexpr UINT FirstCommandId = 1;

std::map<UINT, NativeMenuItem*>& commands()
{
    static std::map<UINT, NativeMenuItem*> registry;
    return registry;
}

UINT nextCommandId = FirstCommandId;

// The form's menu bar, made and given to its window when the first menu comes.
HMENU ensureMenuBar(NativeForm& form)
{
    if (!form.menuBar) {
        form.menuBar = CreateMenu();
        SetMenu(form.hwnd, form.menuBar);
    }
    return form.menuBar;
}

} // namespace

bool chooseMenuCommand(UINT id)
{
    const auto found = commands().find(id);
    if (found == commands().end())
        return false;
    found->second->chosen();
    return true;
}

MenuItem::MenuItem(Form& form, const std::string& caption) : native_(std::make_unique<NativeMenuItem>())
{
    NativeForm& owner = form.native();
    native_->form = &owner;
    native_->owner = ensureMenuBar(owner);
    native_->submenu = CreatePopupMenu();
    AppendMenuW(native_->owner, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(native_->submenu),
                toWide(caption).c_str());
    // The bar may have grown a line; the client area keeps its size. A window not shown yet is
    // fitted as it is shown, and each fitting before that would cost a trip to the system.
    if (IsWindowVisible(owner.hwnd)) {
        DrawMenuBar(owner.hwnd);
        fitClientArea(owner);
    }
}

MenuItem::MenuItem(MenuItem& parent, const std::string& caption, Kind kind) : native_(std::make_unique<NativeMenuItem>())
{
    native_->form = parent.native_->form;
    native_->owner = parent.native_->submenu;
    if (caption == "-") {
        AppendMenuW(native_->owner, MF_SEPARATOR, 0, nullptr);
    } else if (kind == Submenu) {
        native_->submenu = CreatePopupMenu();
        AppendMenuW(native_->owner, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(native_->submenu),
                    toWide(caption).c_str());
    } else {
        native_->id = nextCommandId++;
        AppendMenuW(native_->owner, MF_STRING, native_->id, toWide(caption).c_str());
        native_->chosen = [this] { raiseEvent(clickHandler_); };
        commands()[native_->id] = native_.get();
    }
}

// The menus themselves go with the form's window, which destroys its menu bar and all below it.
MenuItem::~MenuItem()
{
    if (native_->id)
        commands().erase(native_->id);
}

// The system draws no mark beside an unchecked item, so only the chosen item carries one.
void MenuItem::setChecked(bool checked)
{
    checked_ = checked;
    if (native_->id)
        CheckMenuItem(native_->owner, native_->id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void MenuItem::setClickHandler(Handler handler)
{
    clickHandler_ = std::move(handler);
}

// As the system reports a chosen command to the form's window.
void MenuItem::click()
{
    if (native_->id && native_->form)
        SendMessageW(native_->form->hwnd, WM_COMMAND, MAKEWPARAM(native_->id, 0), 0);
}

} // namespace platform
