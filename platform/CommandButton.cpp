#include "CommandButton.h"

#include "Form.h"
#include "QtSupport.h"

#include <QPushButton>

namespace platform {
namespace {

QPushButton* button(QWidget* widget)
{
    return static_cast<QPushButton*>(widget);
}

} // namespace

CommandButton::CommandButton(Form& form) : Control(new QPushButton(form.client()))
{
    QPushButton* view = button(widget());
    // No button is the window's default: Enter must not press START behind the player's back.
    view->setAutoDefault(false);
    view->setDefault(false);
    view->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(view, &QPushButton::clicked, view, [this] { raiseEvent(clickHandler_); });
}

std::string CommandButton::Caption() const
{
    return fromQt(button(widget())->text());
}

void CommandButton::setCaption(const std::string& caption)
{
    button(widget())->setText(toQt(caption));
}

void CommandButton::setFont(const FontSpec& font)
{
    widget()->setFont(japaneseFont(font));
}

bool CommandButton::Enabled() const
{
    return widget()->isEnabled();
}

void CommandButton::setEnabled(bool enabled)
{
    widget()->setEnabled(enabled);
}

void CommandButton::setClickHandler(Handler handler)
{
    clickHandler_ = std::move(handler);
}

void CommandButton::click()
{
    button(widget())->click();
}

void CommandButton::setFocus()
{
    widget()->setFocus(Qt::OtherFocusReason);
}

bool CommandButton::hasFocus() const
{
    return widget()->hasFocus();
}

} // namespace platform
