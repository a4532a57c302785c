// The game's fonts in the page: its own family first, then the Japanese Gothic stand-ins.
#pragma once

#include "Units.h"

namespace platform {

void applyFont(int elementId, const FontSpec& font);

} // namespace platform
