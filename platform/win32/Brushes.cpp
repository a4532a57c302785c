#include "Brushes.h"

#include "Win32Support.h"

namespace platform {

void ColourBrush::set(Colour colour)
{
    release();
    colour_ = colour;
    owned_ = !isSystemColour(colour);
    brush_ = owned_ ? CreateSolidBrush(toColorRef(colour)) : nullptr;
}

HBRUSH ColourBrush::handle() const
{
    return owned_ ? brush_ : GetSysColorBrush(systemColourIndex(colour_));
}

void ColourBrush::release()
{
    if (owned_ && brush_)
        DeleteObject(brush_);
    brush_ = nullptr;
    owned_ = false;
}

} // namespace platform
