#include "Image.h"

#include "Accessible.h"
#include "CellPainting.h"
#include "Dpi.h"
#include "DrawnControls.h"
#include "ImageCache.h"
#include "Picture.h"
#include "Win32Support.h"

#include <oleacc.h>

#include <vector>

namespace platform {
namespace {

// The cells' images, shared by every cell of the program that shows the same.
ImageCache<CellLook, PixelImage>& cellImages()
{
    static ImageCache<CellLook, PixelImage> images;
    return images;
}

// A cell, drawn by its form: the picture stretched nearest-neighbour over the form's background
// inside the frame, at the box's size in device pixels so that it stays crisp at any DPI.
class PictureView : public ControlView {
public:
    explicit PictureView(NativeControl& control) : control_(control) {}
    ~PictureView() override { cellImages().forget(this); }

    const PixelImage* pixels() override
    {
        const CellLook look(picture, rgbOf(control_.form.background.colour()),
                            int(control_.box.right - control_.box.left), int(control_.box.bottom - control_.box.top),
                            framed ? lineWidthAt(control_.form.dpi) : 0);
        return &cellImages().image(this, look, [&] { return composeCell(picture, look); });
    }

    // The cell's name: "<prefix><what the picture shows>", for the picture shown now.
    void rename()
    {
        if (prefix.empty())
            return;
        const std::wstring name = prefix + (picture ? toWide(picture->description()) : std::wstring());
        if (name == control_.accessibleName)
            return;
        control_.accessibleName = name;
        announceNameChange(control_);
    }

    const Picture* picture = nullptr;
    bool framed = false;
    std::wstring prefix;

private:
    NativeControl& control_;
};

PictureView& pictureView(const Control& control)
{
    return static_cast<PictureView&>(*control.native().view);
}

std::unique_ptr<NativeControl> makePicture(Form& form)
{
    auto native = std::make_unique<NativeControl>(form.native());
    native->accessibleRole = ROLE_SYSTEM_GRAPHIC;
    return native;
}

} // namespace

Image::Image(Form& form) : Control(makePicture(form))
{
    native().view = std::make_unique<PictureView>(native());
}

void Image::showPicture()
{
    pictureView(*this).picture = picture_;
    drawSoon(native());
    pictureView(*this).rename();
}

void Image::setFramed(bool framed)
{
    pictureView(*this).framed = framed;
    repaintDrawn(native());
}

void Image::setAccessiblePrefix(const std::string& prefix)
{
    pictureView(*this).prefix = toWide(prefix);
    pictureView(*this).rename();
}

} // namespace platform
