#include "Control.h"

#include "QtSupport.h"

#include <QWidget>

namespace platform {

Control::Control(QWidget* widget) : widget_(widget) {}

Control::~Control()
{
    delete widget_;
}

void Control::place(const TwipsRect& twips)
{
    widget_->setGeometry(toPixels(twips));
}

// isHidden, not isVisible: a control keeps its own setting while its window is not shown yet.
bool Control::Visible() const
{
    return !widget_->isHidden();
}

void Control::setVisible(bool visible)
{
    widget_->setVisible(visible);
}

void Control::bringToFront()
{
    widget_->raise();
}

std::string Control::accessibleName() const
{
    return fromQt(widget_->accessibleName());
}

void Control::setAccessibleName(const std::string& name)
{
    const QString text = toQt(name);
    if (widget_->accessibleName() != text)
        widget_->setAccessibleName(text);
}

void Control::setAccessibleDescription(const std::string& description)
{
    widget_->setAccessibleDescription(toQt(description));
}

} // namespace platform
