// The game's fonts in the page: its own family first, then the Japanese Gothic stand-ins.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Units.h"

namespace platform {

void applyFont(int elementId, const FontSpec& font);

} // namespace platform
