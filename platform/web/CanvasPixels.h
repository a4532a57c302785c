// The pixels of cells and lamps, worked out by CellPainting, handed to their canvases. Each
// different image is handed over once: the page keeps it under a key, and a reel that shows the
// four pictures in turn then only names the key again.
#pragma once

#include "Picture.h"
#include "Units.h"

#include <cstdint>

namespace platform {

void drawCell(int elementId, const Picture* picture, std::uint32_t backgroundRgb, int width, int height, int frame);
void drawLamp(int elementId, std::uint32_t fillRgb, std::uint32_t borderRgb, int width, int height);

} // namespace platform
