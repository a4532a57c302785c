// A menu entry that opens a submenu, told as one. Qt gives it the role of any other item and the
// bridge has no role of a menu to give, so Orca 43 says "はやさ" alone; its name here says what
// the entry opens, as the arrow beside it does on the screen.
#include "SubmenuAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWindow>

namespace platform {
namespace {

const char* const SubmenuProperty = "rotamoSubmenu";

class SubmenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit SubmenuEntryAccessible(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ && owner(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return owner() ? owner()->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* submenu = child(0);
        return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QString();
        return action_->text() + QStringLiteral(" サブメニュー");
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QMenu* menu = owner();
        if (!menu)
            return QRect();
        const QRect place = menu->actionGeometry(action_);
        return place.translated(menu->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QMenu* menu = owner();
        state.invisible = !menu || !menu->isVisible();
        state.focusable = true;
        state.focused = menu && menu->activeAction() == action_;
        state.disabled = !action_->isEnabled();
        state.hasPopup = true;
        state.expandable = true;
        state.expanded = action_->menu() && action_->menu()->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() && owner() && action_->isEnabled())
            owner()->setActiveAction(action_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The menu the entry stands in, not the submenu it opens.
    QMenu* owner() const
    {
        if (!action_)
            return nullptr;
        for (QObject* holder : action_->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(holder); menu && menu != action_->menu())
                return menu;
        return nullptr;
    }

    QPointer<QAction> action_;
};

QAccessibleInterface* accessibleForSubmenuEntry(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (action && action->property(SubmenuProperty).toBool() && action->menu())
        return new SubmenuEntryAccessible(action);
    return nullptr;
}

} // namespace

// Left closes the submenu and leaves its entry lit in the menu, where Qt sees no change of focus;
// the reader is told of the entry again, unless the whole menu closed with it.
void tellAsSubmenuEntry(QMenu* menu, QAction* entry)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleForSubmenuEntry), true);
    Q_UNUSED(factoryInstalled);
    entry->setProperty(SubmenuProperty, true);
    QObject::connect(entry->menu(), &QMenu::aboutToHide, menu, [menu, entry] {
        QTimer::singleShot(0, menu, [menu, entry] {
            if (!menu->isVisible() || menu->activeAction() != entry || !QAccessible::isActive())
                return;
            QAccessibleEvent focus(menu, QAccessible::Focus);
            focus.setChild(int(menu->actions().indexOf(entry)));
            QAccessible::updateAccessibility(&focus);
        });
    });
}

} // namespace platform
