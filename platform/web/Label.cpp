#include "Label.h"

#include "Fonts.h"
#include "Page.h"
#include "SystemColours.h"
#include "WebNative.h"

namespace platform {
namespace {

std::unique_ptr<NativeControl> makeLabel(Form& form)
{
    return std::make_unique<NativeControl>(form.native(), page::newControl(form.native().id, page::Kind::Label));
}

} // namespace

Label::Label(Form& form) : Control(makeLabel(form)) {}

void Label::showCaption()
{
    page::setText(native().id, caption_.c_str());
}

void Label::setFont(const FontSpec& font)
{
    applyFont(native().id, font);
}

void Label::setForeColor(Colour colour)
{
    page::setColours(native().id, int(rgbOf(colour)), -1, false);
}

void Label::setBackColor(Colour colour)
{
    page::setColours(native().id, -1, int(rgbOf(colour)), isSystemColour(colour));
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    page::setAutoSize(native().id, autoSize);
}

} // namespace platform
