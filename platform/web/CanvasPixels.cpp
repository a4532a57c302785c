#include "CanvasPixels.h"

#include "CellPainting.h"
#include "MessageLoop.h"
#include "Page.h"
#include "WebNative.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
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

// What makes one image different from another: shape, picture, colours, size in device pixels, frame.
using ImageKey = std::tuple<int, std::uint32_t, std::uint32_t, std::uint32_t, int, int, int>;

enum Shape { Cell, Lamp };

// A reel shows its four pictures in turn and a lamp goes on and off, so the images a canvas may
// come back to are those that differ from what it shows only in picture or fill: its family. The
// page keeps those; the rest (another window colour, another pixel ratio) it is told to forget.
ImageKey familyOf(ImageKey image)
{
    std::get<1>(image) = 0;
    if (std::get<0>(image) == Lamp)
        std::get<2>(image) = 0;
    return image;
}

std::map<ImageKey, int>& keys()
{
    static std::map<ImageKey, int> keys;
    return keys;
}

// What each canvas showed last, by element.
std::map<int, ImageKey>& shown()
{
    static std::map<int, ImageKey> shown;
    return shown;
}

bool madeNewImage = false;

// The key the page keeps an image under, and whether it still has to be handed over.
int keyOf(int elementId, const ImageKey& image, bool& isNew)
{
    static int lastKey = 0;
    shown()[elementId] = image;
    const auto found = keys().find(image);
    isNew = found == keys().end();
    if (!isNew)
        return found->second;
    madeNewImage = true;
    const int key = ++lastKey;
    keys().emplace(image, key);
    return key;
}

// Images no canvas can come back to, forgotten on both sides.
void forgetUnusedImages()
{
    std::set<ImageKey> families;
    for (const auto& [element, image] : shown())
        families.insert(familyOf(image));
    std::vector<int> unused;
    for (auto it = keys().begin(); it != keys().end();) {
        if (families.count(familyOf(it->first))) {
            ++it;
            continue;
        }
        unused.push_back(it->second);
        it = keys().erase(it);
    }
    if (!unused.empty())
        page::forgetPixels(unused);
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
    listenForPixelRatio();
    if (!canvas.repaint || canvas.invalid)
        return;
    canvas.invalid = true;
    invalidCanvases().push_back(&canvas);
}

void forgetCanvas(NativeControl& canvas)
{
    auto& canvases = invalidCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
    paintedCanvases().erase(&canvas);
    shown().erase(canvas.id);
}

void paintInvalidCanvases()
{
    std::vector<NativeControl*> canvases;
    canvases.swap(invalidCanvases());
    for (NativeControl* canvas : canvases) {
        if (!canvas->invalid || !canvas->visible)
            continue;
        canvas->invalid = false;
        paintedCanvases().insert(canvas);
        canvas->repaint(*canvas);
    }
    if (madeNewImage) {
        madeNewImage = false;
        forgetUnusedImages();
    }
}

void drawCell(int elementId, const Picture* picture, std::uint32_t backgroundRgb, int width, int height, int frame)
{
    if (width <= 0 || height <= 0)
        return;
    const double ratio = page::pixelRatio();
    width = devicePixels(width, ratio);
    height = devicePixels(height, ratio);
    frame = frame ? lineWidth(ratio) : 0;
    bool isNew = false;
    const int key = keyOf(elementId, {Cell, picture ? picture->Handle() : 0, backgroundRgb, 0, width, height, frame}, isNew);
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
    const double ratio = page::pixelRatio();
    width = devicePixels(width, ratio);
    height = devicePixels(height, ratio);
    bool isNew = false;
    const int key = keyOf(elementId, {Lamp, 0, fillRgb, borderRgb, width, height, 0}, isNew);
    if (!isNew) {
        page::drawPixels(elementId, key, nullptr, width, height);
        return;
    }
    PixelImage lamp{width, height, {}};
    for (const LampPixel pixel : lampPixels(width, height, lineWidth(ratio)))
        lamp.pixels.push_back(pixel == LampPixel::Outside ? 0u
                              : pixel == LampPixel::Fill  ? Opaque | fillRgb
                                                          : Opaque | borderRgb);
    const std::vector<std::uint8_t> rgba = rgbaOf(lamp);
    page::drawPixels(elementId, key, rgba.data(), width, height);
}

} // namespace platform
