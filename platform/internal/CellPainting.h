// The pixels of a cell and of a lamp, worked out once for every backend, so that both paint
// the same crisp pictures. Used by the backends only.
#pragma once

#include "Picture.h"
#include "Units.h"

#include <cstdint>
#include <vector>

namespace platform {

// The picture stretched nearest-neighbour over an opaque background, inside a black frame of
// frameWidth pixels (0: none). Every pixel comes out opaque, 0xFFRRGGBB; a pixel of the picture
// is either drawn or, where transparent, left to the background. No picture: background and frame.
PixelImage composeCell(const PixelImage* picture, std::uint32_t backgroundRgb, int width, int height,
                       int frameWidth);

enum class LampPixel : std::uint8_t { Outside, Fill, Outline };

// A circle as wide as the box's smaller side, centred in the box, with a solid outline of
// lineWidth pixels: every pixel is wholly outside, fill or outline, never blended.
std::vector<LampPixel> lampPixels(int width, int height, int lineWidth);

// 0xRRGGBB of a colour value &H00BBGGRR&; system colours are resolved by the backend first.
constexpr std::uint32_t toRgb(Colour colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

} // namespace platform
