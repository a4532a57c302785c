#include "CanvasPixels.h"

#include "CellPainting.h"
#include "Page.h"
#include "WebNative.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace platform {
namespace {

// Invalid canvases in the order they became so; a hidden one leaves the list until it is shown.
std::vector<NativeControl*>& invalidCanvases()
{
    static std::vector<NativeControl*> canvases;
    return canvases;
}

// What makes one image different from another.
using ImageKey = std::tuple<int, std::uint32_t, std::uint32_t, std::uint32_t, int, int, int>;

enum Shape { Cell, Lamp };

// The key the page keeps an image under, and whether it still has to be handed over.
int keyOf(const ImageKey& image, bool& isNew)
{
    static std::map<ImageKey, int> keys;
    const auto found = keys.find(image);
    isNew = found == keys.end();
    if (!isNew)
        return found->second;
    const int key = int(keys.size()) + 1;
    keys.emplace(image, key);
    return key;
}

std::vector<std::uint8_t> rgbaOf(const PixelImage& image)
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
    return bytes;
}

} // namespace

void invalidate(NativeControl& canvas)
{
    if (!canvas.repaint || canvas.invalid)
        return;
    canvas.invalid = true;
    invalidCanvases().push_back(&canvas);
}

void forgetCanvas(NativeControl& canvas)
{
    auto& canvases = invalidCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
}

void paintInvalidCanvases()
{
    std::vector<NativeControl*> canvases;
    canvases.swap(invalidCanvases());
    for (NativeControl* canvas : canvases) {
        if (!canvas->invalid || !canvas->visible)
            continue;
        canvas->invalid = false;
        canvas->repaint(*canvas);
    }
}

void drawCell(int elementId, const Picture* picture, std::uint32_t backgroundRgb, int width, int height, int frame)
{
    if (width <= 0 || height <= 0)
        return;
    bool isNew = false;
    const int key = keyOf({Cell, picture ? picture->Handle() : 0, backgroundRgb, 0, width, height, frame}, isNew);
    if (!isNew) {
        page::drawPixels(elementId, key, nullptr, width, height);
        return;
    }
    const std::vector<std::uint8_t> rgba =
        rgbaOf(composeCell(picture ? &picture->pixels() : nullptr, backgroundRgb, width, height, frame));
    page::drawPixels(elementId, key, rgba.data(), width, height);
}

// Outside the circle stays transparent, so the cell below shows through.
void drawLamp(int elementId, std::uint32_t fillRgb, std::uint32_t borderRgb, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    bool isNew = false;
    const int key = keyOf({Lamp, 0, fillRgb, borderRgb, width, height, 0}, isNew);
    if (!isNew) {
        page::drawPixels(elementId, key, nullptr, width, height);
        return;
    }
    PixelImage lamp{width, height, {}};
    for (const LampPixel pixel : lampPixels(width, height, 1))
        lamp.pixels.push_back(pixel == LampPixel::Outside ? 0u
                              : pixel == LampPixel::Fill  ? 0xFF000000u | fillRgb
                                                          : 0xFF000000u | borderRgb);
    const std::vector<std::uint8_t> rgba = rgbaOf(lamp);
    page::drawPixels(elementId, key, rgba.data(), width, height);
}

} // namespace platform
