#include "MenuItem.h"

#include "QtNative.h"
#include "QtSupport.h"
#include "SubmenuAccessible.h"

#include <QMenu>
#include <QMenuBar>

namespace platform {

MenuItem::MenuItem(Form& form, const std::string& caption) : native_(std::make_unique<NativeMenuItem>())
{
    native_->menu = windowOf(form)->menuBar()->addMenu(toQt(caption));
    native_->action = native_->menu->menuAction();
}

MenuItem::MenuItem(MenuItem& parent, const std::string& caption, Kind kind) : native_(std::make_unique<NativeMenuItem>())
{
    QMenu* owner = parent.native_->menu;
    if (caption == "-") {
        native_->action = owner->addSeparator();
    } else if (kind == Submenu) {
        native_->menu = owner->addMenu(toQt(caption));
        native_->action = native_->menu->menuAction();
        tellAsSubmenuEntry(owner, native_->action);
    } else {
        QAction* action = owner->addAction(toQt(caption));
        native_->action = action;
        QObject::connect(action, &QAction::triggered, action, [this] {
            // Qt toggles a checkable action on its own; the game alone decides the mark.
            native_->action->setChecked(checked_);
            raiseEvent(clickHandler_);
        });
    }
}

MenuItem::~MenuItem() = default;

// Only the marked item is checkable: Qt draws an empty box beside a checkable item that is not
// checked, and the items of a submenu must look alike but for the one mark.
void MenuItem::setChecked(bool checked)
{
    checked_ = checked;
    native_->action->setCheckable(checked);
    native_->action->setChecked(checked);
}

void MenuItem::setClickHandler(Handler handler)
{
    clickHandler_ = std::move(handler);
}

void MenuItem::click()
{
    native_->action->trigger();
}

} // namespace platform
