// The system colours as the page paints them: those of the desktop the game was made for.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "CellPainting.h"
#include "Units.h"

#include <cstdint>

namespace platform {

// 0xRRGGBB of a colour value, system colours resolved.
constexpr std::uint32_t rgbOf(Colour colour)
{
    switch (colour) {
    case SystemButtonFace:
        return 0xF0F0F0;
    case SystemButtonText:
    case SystemWindowText:
        return 0x000000;
    default:
        return toRgb(colour & 0xFFFFFF);
    }
}

constexpr bool isSystemColour(Colour colour)
{
    return (colour & 0x80000000u) != 0;
}

} // namespace platform
