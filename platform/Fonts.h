// The font every caption asks for, and the installed Japanese Gothic fonts that stand in for it.
#pragma once

#include <QStringList>

namespace platform {

// The families in the order Qt should try them: the game's own font first.
QStringList japaneseFontFamilies();

// Maps the game's font names onto installed Gothic fonts; fontconfig knows neither name.
void installFontSubstitutions();

} // namespace platform
