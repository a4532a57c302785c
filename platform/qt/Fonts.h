// The game's font and its Japanese Gothic stand-ins, as Qt asks fontconfig for them.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include <QStringList>

namespace platform {

// The families in the order Qt should try them: the game's own font first.
QStringList japaneseFontFamilyList();

// Maps the game's font names onto the stand-ins; fontconfig knows neither name.
void installFontSubstitutions();

} // namespace platform
