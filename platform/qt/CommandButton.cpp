#include "CommandButton.h"

#include "QtNative.h"
#include "QtSupport.h"

#include <QKeyEvent>
#include <QPushButton>

namespace platform {
namespace {

// Enter presses the button that has the focus, as Space does; no button is the window's default,
// so Enter never presses one behind the player's back.
class GameButton : public QPushButton {
public:
    explicit GameButton(QWidget* parent) : QPushButton(parent)
    {
        setAutoDefault(false);
        setDefault(false);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat())
                click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

QPushButton* button(const Control& control)
{
    return static_cast<QPushButton*>(widgetOf(control));
}

} // namespace

CommandButton::CommandButton(Form& form)
    : Control(std::make_unique<NativeControl>(new GameButton(clientOf(form)))), form_(form)
{
    QPushButton* view = button(*this);
    QObject::connect(view, &QPushButton::clicked, view, [this] { raiseEvent(clickHandler_); });
}

void CommandButton::setCaption(const std::string& caption)
{
    button(*this)->setText(toQt(caption));
}

void CommandButton::setFont(const FontSpec& font)
{
    button(*this)->setFont(japaneseFont(font));
}

bool CommandButton::Enabled() const
{
    return button(*this)->isEnabled();
}

// Passed on before Qt would pass it on by its own focus chain, which leads to START. Asked of the
// window, not the application: the window keeps its focus while a box or a menu has the keyboard.
void CommandButton::setEnabled(bool enabled)
{
    QPushButton* view = button(*this);
    if (!enabled && view->isEnabled() && view->window()->focusWidget() == view)
        if (CommandButton* heir = form_.focusHeir(*this))
            heir->setFocus();
    view->setEnabled(enabled);
}

void CommandButton::setClickHandler(Handler handler)
{
    clickHandler_ = std::move(handler);
}

void CommandButton::click()
{
    button(*this)->click();
}

void CommandButton::setFocus()
{
    button(*this)->setFocus(Qt::OtherFocusReason);
}

bool CommandButton::hasFocus() const
{
    return button(*this)->hasFocus();
}

} // namespace platform
