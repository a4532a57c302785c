// The pixels of cells and lamps, worked out by CellPainting, handed to their canvases. Each
// different image is handed over once (ImageCache): the page keeps it under a key, and a reel that
// shows the four pictures in turn then only names the key again.
//
// A canvas whose picture, size or colours change is painted once, when the loop next waits, as a
// desktop window is on its next paint: building a window changes each cell several times, and the
// page shows nothing before the program waits. A hidden canvas is painted when it is shown.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Picture.h"
#include "Units.h"

#include <cstdint>

namespace platform {

struct NativeControl;

void invalidate(NativeControl& canvas);
// Before the control goes.
void forgetCanvas(NativeControl& canvas);
// Every canvas that is invalid and shown, painted now; the loop calls this before it waits.
void paintInvalidCanvases();

// Sizes are CSS pixels; the canvas is drawn at the page's pixel ratio.
void drawCell(const NativeControl& cell, std::uint32_t backgroundRgb, int width, int height, int frame);
void drawLamp(const NativeControl& lamp, std::uint32_t fillRgb, std::uint32_t borderRgb, int width, int height);

} // namespace platform
