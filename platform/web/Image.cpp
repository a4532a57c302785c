#include "Image.h"

#include "CanvasPixels.h"
#include "Page.h"
#include "Picture.h"
#include "SystemColours.h"
#include "WebNative.h"

namespace platform {
namespace {

std::unique_ptr<NativeControl> makeCell(Form& form)
{
    return std::make_unique<NativeControl>(form.native(), page::newControl(form.native().id, page::Kind::Cell));
}

void redraw(const NativeControl& cell)
{
    const int left = twipsToPixels(cell.place.left);
    const int top = twipsToPixels(cell.place.top);
    drawCell(cell, rgbOf(cell.form.background), twipsToPixels(cell.place.left + cell.place.width) - left,
             twipsToPixels(cell.place.top + cell.place.height) - top, cell.framed ? 1 : 0);
}

// The cell's name: "<prefix><what the picture shows>", for the picture shown now.
void rename(const NativeControl& cell)
{
    if (!cell.prefix.empty())
        page::setAccessibleName(cell.id, cell.prefix + (cell.picture ? cell.picture->description() : std::string()));
}

} // namespace

Image::Image(Form& form) : Control(makeCell(form))
{
    native().repaint = redraw;
}

void Image::showPicture()
{
    native().picture = picture_;
    invalidate(native());
    rename(native());
}

void Image::setFramed(bool framed)
{
    native().framed = framed;
    invalidate(native());
}

void Image::setAccessiblePrefix(const std::string& prefix)
{
    native().prefix = prefix;
    rename(native());
}

} // namespace platform
