#include "Brushes.h"

#include "GdiObjects.h"
#include "Win32Support.h"

namespace platform {

void ColourBrush::set(Colour colour)
{
    release();
    colour_ = colour;
    owned_ = !isSystemColour(colour);
    brush_ = owned_ ? gdi::solidBrush(toColorRef(colour)) : nullptr;
}

HBRUSH ColourBrush::handle() const
{
    return owned_ ? brush_ : GetSysColorBrush(systemColourIndex(colour_));
}

void ColourBrush::release()
{
    if (owned_)
        gdi::release(brush_);
    brush_ = nullptr;
    owned_ = false;
}

} // namespace platform
