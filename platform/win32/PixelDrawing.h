// Putting the layer's pixel images on a device context as they are, one image pixel a device pixel.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Picture.h"

#include <windows.h>

namespace platform {

// Draws an opaque 0xFFRRGGBB image with its top left corner at the given point of the DC.
void drawPixels(HDC dc, const PixelImage& image, LONG left, LONG top);

// Only the given rows of the image, with the first of them at the given point.
void drawRows(HDC dc, const PixelImage& image, int firstRow, int rowCount, LONG left, LONG top);

} // namespace platform
