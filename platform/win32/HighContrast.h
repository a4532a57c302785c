// The system's high-contrast setting and what it changes in the labels' text: over a background in
// one of the system's colours, the text takes the system's text colour for that background, so
// that a dark theme's button face never hides a label's fixed black text.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Units.h"

namespace platform {

// As last read: at the first question, and again at each readHighContrast.
bool highContrastOn();
// The system has reported changed settings or colours (WM_SETTINGCHANGE, WM_SYSCOLORCHANGE).
void readHighContrast();

// How the setting is read; null is the system's own SPI_GETHIGHCONTRAST. Wine cannot switch high
// contrast on (it refuses SPI_SETHIGHCONTRAST), so its tests answer for the system here.
using HighContrastReader = bool (*)();
void setHighContrastReader(HighContrastReader reader);

// The text colour a label draws in: its own, unless high contrast is on and its background is a
// system colour that has a text colour of its own.
Colour labelTextColour(Colour own, Colour background);

} // namespace platform
