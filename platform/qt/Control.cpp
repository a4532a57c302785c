#include "Control.h"

#include "QtNative.h"
#include "QtSupport.h"

#include <QWidget>

namespace platform {

Control::Control(std::unique_ptr<NativeControl> native) : native_(std::move(native)) {}

Control::~Control() = default;

void Control::place(const TwipsRect& twips)
{
    native_->widget->setGeometry(toPixels(twips));
}

// isHidden, not isVisible: a control keeps its own setting while its window is not shown yet.
bool Control::Visible() const
{
    return !native_->widget->isHidden();
}

void Control::setVisible(bool visible)
{
    native_->widget->setVisible(visible);
}

void Control::bringToFront()
{
    native_->widget->raise();
}

void Control::setAccessibleName(const std::string& name)
{
    const QString text = toQt(name);
    if (native_->widget->accessibleName() != text)
        native_->widget->setAccessibleName(text);
}

void Control::setAccessibleDescription(const std::string& description)
{
    native_->widget->setAccessibleDescription(toQt(description));
}

} // namespace platform
