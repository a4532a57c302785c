// A menu item: a menu title on the form's menu bar, a command or submenu inside a menu, or a separator.
#pragma once

#include "Events.h"

#include <string>

class QAction;
class QMenu;

namespace platform {

class Form;

class MenuItem {
public:
    enum Kind { Command, Submenu };

    // A menu on the form's menu bar.
    MenuItem(Form& form, const std::string& caption);
    // An entry of the parent menu; the caption "-" makes a separator line.
    MenuItem(MenuItem& parent, const std::string& caption, Kind kind = Command);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    std::string Caption() const;

    bool Checked() const;
    void setChecked(bool checked);

    void setClickHandler(Handler handler);

    // Chooses the item as the user would.
    void click();

    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }

private:
    void connectClick();

    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    Handler clickHandler_;
};

} // namespace platform
