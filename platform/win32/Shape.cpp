#include "Shape.h"

#include "CellPainting.h"
#include "Dpi.h"
#include "DrawnControls.h"
#include "Win32Support.h"

#include <oleacc.h>

namespace platform {
namespace {

constexpr std::uint32_t NotOwn = 0x00000000;

// A lamp, drawn by its form: a filled circle with a solid outline, every pixel wholly one or the
// other; the pixels around the circle are not the lamp's, so the cell below shows there.
class LampView : public ControlView {
public:
    explicit LampView(NativeControl& control) : control_(control) {}

    const PixelImage* pixels() override
    {
        const int width = int(control_.box.right - control_.box.left);
        const int height = int(control_.box.bottom - control_.box.top);
        const int line = lineWidthAt(control_.form.dpi);
        const std::uint32_t fillPixel = Opaque | rgbOf(fill);
        const std::uint32_t outlinePixel = Opaque | rgbOf(border);
        if (width == image_.width && height == image_.height && line == line_ && fillPixel == fill_ &&
            outlinePixel == outline_)
            return &image_;
        const std::vector<LampPixel> mask = lampPixels(width, height, line);
        image_ = PixelImage{width, height, std::vector<std::uint32_t>(mask.size(), NotOwn)};
        for (std::size_t i = 0; i < mask.size(); ++i)
            if (mask[i] != LampPixel::Outside)
                image_.pixels[i] = mask[i] == LampPixel::Outline ? outlinePixel : fillPixel;
        line_ = line;
        fill_ = fillPixel;
        outline_ = outlinePixel;
        return &image_;
    }

    bool opaque() const override { return false; }

    Colour fill = rgb(255, 255, 255);
    Colour border = SystemWindowText;

private:
    NativeControl& control_;
    PixelImage image_;
    int line_ = 0;
    std::uint32_t fill_ = 0;
    std::uint32_t outline_ = 0;
};

LampView& lampView(const Control& control)
{
    return static_cast<LampView&>(*control.native().view);
}

std::unique_ptr<NativeControl> makeLamp(Form& form)
{
    auto native = std::make_unique<NativeControl>(form.native());
    native->accessibleRole = ROLE_SYSTEM_GRAPHIC;
    return native;
}

} // namespace

Shape::Shape(Form& form) : Control(makeLamp(form))
{
    native().view = std::make_unique<LampView>(native());
}

void Shape::setFillColor(Colour colour)
{
    lampView(*this).fill = colour;
    repaintDrawn(native());
}

void Shape::setBorderColor(Colour colour)
{
    lampView(*this).border = colour;
    repaintDrawn(native());
}

} // namespace platform
