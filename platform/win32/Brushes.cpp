#include "Brushes.h"

#include "Win32Support.h"

namespace platform {
namespace {

constexpr Colour SystemColourFlag = 0x80000000;
constexpr Colour SystemColourIndexMask = 0xFF;

} // namespace

void ColourBrush::set(Colour colour)
{
    release();
    colour_ = colour;
    owned_ = !(colour & SystemColourFlag);
    brush_ = owned_ ? CreateSolidBrush(toColorRef(colour)) : GetSysColorBrush(int(colour & SystemColourIndexMask));
}

void ColourBrush::release()
{
    if (owned_ && brush_)
        DeleteObject(brush_);
    brush_ = nullptr;
    owned_ = false;
}

} // namespace platform
