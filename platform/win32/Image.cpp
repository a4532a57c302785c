#include "Image.h"

#include "Accessible.h"
#include "CellPainting.h"
#include "Dpi.h"
#include "DrawnControls.h"
#include "Picture.h"
#include "Win32Support.h"

#include <oleacc.h>

#include <vector>

namespace platform {
namespace {

// A cell, drawn by its form: the picture stretched nearest-neighbour over the form's background
// inside the frame, at the box's size in device pixels so that it stays crisp at any DPI. A reel
// shows the four pictures in turn, so the cell keeps each image it has made for its present
// size, background and frame, and makes them again only when one of those changes.
class PictureView : public ControlView {
public:
    explicit PictureView(NativeControl& control) : control_(control) {}

    const PixelImage* pixels() override
    {
        const int width = int(control_.box.right - control_.box.left);
        const int height = int(control_.box.bottom - control_.box.top);
        const std::uint32_t background = rgbOf(control_.form.background.colour());
        const int frame = framed ? lineWidthAt(control_.form.dpi) : 0;
        if (width != width_ || height != height_ || background != background_ || frame != frame_) {
            made_.clear();
            width_ = width;
            height_ = height;
            background_ = background;
            frame_ = frame;
        }
        const std::uint32_t handle = picture ? picture->Handle() : 0;
        for (const Made& made : made_)
            if (made.handle == handle)
                return &made.image;
        made_.push_back({handle, composeCell(picture ? &picture->pixels() : nullptr, background, width, height, frame)});
        return &made_.back().image;
    }

    // The cell's name: "<prefix><what the picture shows>", for the picture shown now; true when
    // that is a new name.
    bool rename()
    {
        if (prefix.empty())
            return false;
        const std::wstring name = prefix + (picture ? toWide(picture->description()) : std::wstring());
        if (name == control_.accessibleName)
            return false;
        control_.accessibleName = name;
        return true;
    }

    const Picture* picture = nullptr;
    bool framed = false;
    std::wstring prefix;

private:
    // Kept by the picture's handle, not its address, which a later picture may take over.
    struct Made {
        std::uint32_t handle;
        PixelImage image;
    };

    NativeControl& control_;
    std::vector<Made> made_;
    int width_ = 0;
    int height_ = 0;
    std::uint32_t background_ = 0;
    int frame_ = -1;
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
    if (pictureView(*this).rename())
        announceNameChange(native());
}

void Image::tellNewName()
{
    announceNameChange(native());
}

} // namespace platform
