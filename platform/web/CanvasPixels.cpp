#include "CanvasPixels.h"

#include "CellPainting.h"
#include "ChangedControls.h"
#include "ImageCache.h"
#include "MessageLoop.h"
#include "Page.h"
#include "WebNative.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Shown canvases whose look changed; a hidden one waits until it is shown (Control::setVisible).
ChangedControls<NativeControl>& invalidCanvases()
{
    static ChangedControls<NativeControl> canvases;
    return canvases;
}

// What the program keeps of an image that the page keeps: the key it is kept under, and its
// pixels until they are handed over with the image's first drawing.
struct PageImage {
    int key = 0;
    std::vector<std::uint8_t> rgba;
};

int newKey()
{
    static int lastKey = 0;
    return ++lastKey;
}

// Keys of images that no canvas can come back to, for the page to forget after the next painting.
std::vector<int>& forgottenKeys()
{
    static std::vector<int> keys;
    return keys;
}

void forgetOnPage(PageImage& image)
{
    forgottenKeys().push_back(image.key);
}

ImageCache<CellLook, PageImage>& cellImages()
{
    static ImageCache<CellLook, PageImage> images(forgetOnPage);
    return images;
}

ImageCache<LampLook, PageImage>& lampImages()
{
    static ImageCache<LampLook, PageImage> images(forgetOnPage);
    return images;
}

// Every canvas that has been painted; all are painted again when the pixel ratio changes.
std::set<NativeControl*>& paintedCanvases()
{
    static std::set<NativeControl*> canvases;
    return canvases;
}

// The page tells of a new ratio (zoom, another screen) through the queue, under element 0.
void listenForPixelRatio()
{
    static bool listening = false;
    if (listening)
        return;
    listening = true;
    listen(page::PixelRatioChanged, [](int) {
        for (NativeControl* canvas : paintedCanvases())
            invalidate(*canvas);
    });
}

int devicePixels(int cssPixels, double ratio)
{
    return std::max(1, int(std::lround(cssPixels * ratio)));
}

// Lines a CSS pixel wide come out a whole number of device pixels wide, the same all round.
int lineWidth(double ratio)
{
    return std::max(1, int(std::lround(ratio)));
}

PageImage toHandOver(const PixelImage& image)
{
    std::vector<std::uint8_t> bytes(image.pixels.size() * 4);
    std::uint8_t* out = bytes.data();
    for (const std::uint32_t pixel : image.pixels) {
        out[0] = std::uint8_t(pixel >> 16);
        out[1] = std::uint8_t(pixel >> 8);
        out[2] = std::uint8_t(pixel);
        out[3] = std::uint8_t(pixel >> 24);
        out += 4;
    }
    return {newKey(), std::move(bytes)};
}

// The image on the element's canvas: handed over the first time, named by its key after that.
void drawOnCanvas(int elementId, PageImage& image, int width, int height)
{
    page::drawPixels(elementId, image.key, image.rgba.empty() ? nullptr : image.rgba.data(), width, height);
    std::vector<std::uint8_t>().swap(image.rgba);
}

} // namespace

void invalidate(NativeControl& canvas)
{
    listenForPixelRatio();
    if (!canvas.repaint)
        return;
    canvas.invalid = true;
    if (canvas.visible)
        invalidCanvases().add(canvas);
}

void forgetCanvas(NativeControl& canvas)
{
    invalidCanvases().remove(canvas);
    paintedCanvases().erase(&canvas);
    cellImages().forget(&canvas);
    lampImages().forget(&canvas);
}

void paintInvalidCanvases()
{
    for (NativeControl* canvas : invalidCanvases().take()) {
        if (!canvas->invalid || !canvas->visible)
            continue;
        canvas->invalid = false;
        paintedCanvases().insert(canvas);
        canvas->repaint(*canvas);
    }
    if (!forgottenKeys().empty())
        page::forgetPixels(std::exchange(forgottenKeys(), {}));
}

void drawCell(const NativeControl& cell, std::uint32_t backgroundRgb, int width, int height, int frame)
{
    if (width <= 0 || height <= 0)
        return;
    const double ratio = page::pixelRatio();
    const CellLook look(cell.picture, backgroundRgb, devicePixels(width, ratio), devicePixels(height, ratio),
                        frame ? lineWidth(ratio) : 0);
    PageImage& image =
        cellImages().image(&cell, look, [&] { return toHandOver(composeCell(cell.picture, look)); });
    drawOnCanvas(cell.id, image, look.width, look.height);
}

// Outside the circle stays transparent, so the cell below shows through.
void drawLamp(const NativeControl& lamp, std::uint32_t fillRgb, std::uint32_t borderRgb, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const double ratio = page::pixelRatio();
    const LampLook look{fillRgb, borderRgb, devicePixels(width, ratio), devicePixels(height, ratio), lineWidth(ratio)};
    PageImage& image = lampImages().image(&lamp, look, [&] {
        PixelImage pixels{look.width, look.height, {}};
        for (const LampPixel pixel : lampPixels(look.width, look.height, look.lineWidth))
            pixels.pixels.push_back(pixel == LampPixel::Outside ? 0u
                                    : pixel == LampPixel::Fill  ? Opaque | fillRgb
                                                                : Opaque | borderRgb);
        return toHandOver(pixels);
    });
    drawOnCanvas(lamp.id, image, look.width, look.height);
}

} // namespace platform
