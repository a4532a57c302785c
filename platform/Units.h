// Places, sizes, colours and fonts as the window tables give them.
#pragma once

#include <cstdint>

namespace platform {

// Layout tables are in twips; at 96 dots per inch one pixel is 15 twips.
// Qt's device-pixel scaling takes care of larger screens.
constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

struct TwipsPoint {
    int left;
    int top;
};

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// A colour as &H00BBGGRR&; values of the form &H800000nn& name system colour nn.
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue)
{
    return Colour(red) | (Colour(green) << 8) | (Colour(blue) << 16);
}

constexpr Colour SystemWindowText = 0x80000008;
constexpr Colour SystemButtonFace = 0x8000000F;
constexpr Colour SystemButtonText = 0x80000012;

struct FontSpec {
    double points;
    bool bold;
    bool italic;
};

} // namespace platform
