// The lamp's pixels; what it is called is the layer's own (platform/Shape.cpp).
#include "Shape.h"

#include "CanvasPixels.h"
#include "Page.h"
#include "SystemColours.h"
#include "WebNative.h"

namespace platform {
namespace {

std::unique_ptr<NativeControl> makeLamp(Form& form)
{
    return std::make_unique<NativeControl>(form.native(), page::newControl(form.native().id, page::Kind::Lamp));
}

void repaintLamp(const NativeControl& lamp)
{
    const int left = twipsToPixels(lamp.place.left);
    const int top = twipsToPixels(lamp.place.top);
    drawLamp(lamp, rgbOf(lamp.fill), rgbOf(lamp.border), twipsToPixels(lamp.place.left + lamp.place.width) - left,
             twipsToPixels(lamp.place.top + lamp.place.height) - top);
}

} // namespace

Shape::Shape(Form& form) : Control(makeLamp(form))
{
    native().repaint = repaintLamp;
}

void Shape::setFillColor(Colour colour)
{
    native().fill = colour;
    invalidate(native());
}

void Shape::setBorderColor(Colour colour)
{
    native().border = colour;
    invalidate(native());
}

} // namespace platform
