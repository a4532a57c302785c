#include "Shape.h"

namespace platform {

void Shape::setVisible(bool visible)
{
    Control::setVisible(visible);
    describe();
}

void Shape::setAccessibleStates(const std::string& whenShown, const std::string& whenHidden)
{
    whenShown_ = whenShown;
    whenHidden_ = whenHidden;
    describe();
}

void Shape::describe()
{
    if (!whenShown_.empty())
        setAccessibleName(Visible() ? whenShown_ : whenHidden_);
}

} // namespace platform
