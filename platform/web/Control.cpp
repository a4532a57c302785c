#include "Control.h"

#include "CanvasPixels.h"
#include "MessageLoop.h"
#include "Page.h"
#include "WebNative.h"

#include <algorithm>

namespace platform {

NativeControl::~NativeControl()
{
    auto& siblings = form.controls;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    forget(id);
    forgetCanvas(*this);
    page::removeElement(id);
}

Control::Control(std::unique_ptr<NativeControl> native) : native_(std::move(native))
{
    native_->form.controls.push_back(native_.get());
}

Control::~Control() = default;

// The page puts a canvas's box on whole device pixels (page/script/CanvasPixels.js).
void Control::place(const TwipsRect& twips)
{
    native_->place = twips;
    const int left = twipsToPixels(twips.left);
    const int top = twipsToPixels(twips.top);
    page::placeControl(native_->id, left, top, twipsToPixels(twips.left + twips.width) - left,
                       twipsToPixels(twips.top + twips.height) - top);
    invalidate(*native_);
}

bool Control::Visible() const
{
    return native_->visible;
}

void Control::setVisible(bool visible)
{
    if (native_->visible == visible)
        return;
    native_->visible = visible;
    // Shown again, an announcing label is told with the next changes (page/script/StatusRegion.js).
    page::setVisible(native_->id, visible);
    // Left unpainted while hidden.
    if (visible && native_->invalid)
        invalidate(*native_);
}

// Stacking follows the order of the calls: each control brought forward lies above all before it.
void Control::bringToFront()
{
    static int nextOrder = 1;
    page::setStacking(native_->id, nextOrder++);
}

void Control::setAccessibleName(const std::string& name)
{
    page::setAccessibleName(native_->id, name);
}

void Control::setAccessibleDescription(const std::string& description)
{
    page::setAccessibleDescription(native_->id, description.c_str());
}

} // namespace platform
