// The font every caption asks for, and the Japanese Gothic fonts that stand in where it is missing.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "platform/internal/ is the forms layer's own: the game includes only the headers in platform/"
#endif

#include <string>
#include <vector>

namespace platform {

// The game's own font first, then stand-ins in the order to try them: proportional Gothic first,
// as the game's font is proportional; Windows' own fonts before those of other systems.
const std::vector<std::string>& japaneseFontFamilies();

} // namespace platform
