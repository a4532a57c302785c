// The pixels of a cell and of a lamp, worked out once for every backend, so that both paint
// the same crisp pictures. Used by the backends only.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "platform/internal/ is the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Picture.h"
#include "Units.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace platform {

// The picture stretched nearest-neighbour over an opaque background, inside a black frame of
// frameWidth pixels (0: none). Every pixel comes out opaque, 0xFFRRGGBB; a pixel of the picture
// is either drawn or, where transparent, left to the background. No picture: background and frame.
PixelImage composeCell(const PixelImage* picture, std::uint32_t backgroundRgb, int width, int height,
                       int frameWidth);

// What a cell's image is made from, in device pixels. The picture is named by its handle, which
// no other picture ever has: its address may be taken over by a later picture once it is gone.
struct CellLook {
    std::uint32_t picture = 0;  // Picture::Handle(); 0 for none
    std::uint32_t backgroundRgb = 0;
    int width = 0;
    int height = 0;
    int frameWidth = 0;

    CellLook() = default;
    CellLook(const Picture* shown, std::uint32_t background, int widthPixels, int heightPixels, int frame)
        : picture(shown ? shown->Handle() : 0), backgroundRgb(background), width(widthPixels),
          height(heightPixels), frameWidth(frame)
    {
    }
    auto operator<=>(const CellLook&) const = default;
};

// A reel's cell shows the four pictures in turn, at one size, background and frame.
constexpr bool sameFamily(const CellLook& a, const CellLook& b)
{
    return a.backgroundRgb == b.backgroundRgb && a.width == b.width && a.height == b.height &&
           a.frameWidth == b.frameWidth;
}

// The cell of that look, with the picture it names.
PixelImage composeCell(const Picture* picture, const CellLook& look);

enum class LampPixel : std::uint8_t { Outside, Fill, Outline };

// A circle as wide as the box's smaller side, centred in the box, with a solid outline of
// lineWidth pixels: every pixel is wholly outside, fill or outline, never blended.
std::vector<LampPixel> lampPixels(int width, int height, int lineWidth);

// What a lamp's image is made from, in device pixels.
struct LampLook {
    std::uint32_t fillRgb = 0;
    std::uint32_t borderRgb = 0;
    int width = 0;
    int height = 0;
    int lineWidth = 0;

    auto operator<=>(const LampLook&) const = default;
};

// A lamp goes on and off: its fill changes, the rest stays.
constexpr bool sameFamily(const LampLook& a, const LampLook& b)
{
    return a.borderRgb == b.borderRgb && a.width == b.width && a.height == b.height && a.lineWidth == b.lineWidth;
}

// 0xRRGGBB of a colour value &H00BBGGRR&; system colours are resolved by the backend first.
constexpr std::uint32_t toRgb(Colour colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

} // namespace platform
