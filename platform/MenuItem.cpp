#include "MenuItem.h"

#include "Form.h"
#include "QtSupport.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace platform {

MenuItem::MenuItem(Form& form, const std::string& caption)
    : menu_(form.window()->menuBar()->addMenu(toQt(caption)))
{
    action_ = menu_->menuAction();
}

MenuItem::MenuItem(MenuItem& parent, const std::string& caption, Kind kind)
{
    QMenu* owner = parent.menu_;
    if (caption == "-") {
        action_ = owner->addSeparator();
    } else if (kind == Submenu) {
        menu_ = owner->addMenu(toQt(caption));
        action_ = menu_->menuAction();
    } else {
        action_ = owner->addAction(toQt(caption));
        connectClick();
    }
}

void MenuItem::connectClick()
{
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        // Qt toggles a checkable action on its own; the game alone decides the mark.
        if (action_->isCheckable())
            action_->setChecked(!action_->isChecked());
        raiseEvent(clickHandler_);
    });
}

std::string MenuItem::Caption() const
{
    return fromQt(action_->text());
}

bool MenuItem::Checked() const
{
    return action_->isChecked();
}

// An item becomes checkable the first time it is marked, so that the others show no empty box.
void MenuItem::setChecked(bool checked)
{
    if (checked)
        action_->setCheckable(true);
    action_->setChecked(checked);
}

void MenuItem::setClickHandler(Handler handler)
{
    clickHandler_ = std::move(handler);
}

void MenuItem::click()
{
    action_->trigger();
}

} // namespace platform
