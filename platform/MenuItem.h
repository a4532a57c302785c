// A menu item: a menu title on the form's menu bar, a command or submenu inside a menu, or a separator.
#pragma once

#include "Events.h"

#include <memory>
#include <string>

namespace platform {

class Form;

// The toolkit's own menu entry behind a menu item. Each backend defines it.
struct NativeMenuItem;

class MenuItem {
public:
    enum Kind { Command, Submenu };

    // A menu on the form's menu bar.
    MenuItem(Form& form, const std::string& caption);
    // An entry of the parent menu; the caption "-" makes a separator line.
    MenuItem(MenuItem& parent, const std::string& caption, Kind kind = Command);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    bool Checked() const { return checked_; }
    void setChecked(bool checked);

    void setClickHandler(Handler handler);

    // Chooses the item as the user would.
    void click();

    // For the backend and for the backend's own tests.
    NativeMenuItem& native() const { return *native_; }

private:
    std::unique_ptr<NativeMenuItem> native_;
    bool checked_ = false;
    Handler clickHandler_;
};

} // namespace platform
