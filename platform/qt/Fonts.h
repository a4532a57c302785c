// The game's font and its Japanese Gothic stand-ins, as Qt asks fontconfig for them.
#pragma once

#include <QStringList>

namespace platform {

// The families in the order Qt should try them: the game's own font first.
QStringList japaneseFontFamilyList();

// Maps the game's font names onto the stand-ins; fontconfig knows neither name.
void installFontSubstitutions();

} // namespace platform
