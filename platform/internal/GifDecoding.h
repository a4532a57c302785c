#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "platform/internal/ is the forms layer's own: the game includes only the headers in platform/"
#endif
// The symbols' GIFs decoded in the program itself, for four small pictures: Windows' decoder would
// bring COM's class registry and a codec library into every start, and a browser's answers only
// after the program has waited for it.
#include "Picture.h"

#include <cstddef>
#include <cstdint>

namespace platform {

// The first image of a GIF87a or GIF89a file on its logical screen, as 0xAARRGGBB pixels with alpha
// 0 where it is transparent or not covered. Anything malformed or truncated gives an empty image.
PixelImage decodeGif(const std::uint8_t* data, std::size_t size);

} // namespace platform
