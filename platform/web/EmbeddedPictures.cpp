// The embedded pictures, decoded by the browser's own image decoder.
#include "Backend.h"
#include "EmbeddedFiles.h"

#include <emscripten.h>

#include <map>

// Decodes the bytes and keeps the pixels in the page until they are copied; width << 16 | height,
// or 0 when the browser cannot read them.
EM_ASYNC_JS(int, js_decodePicture, (const unsigned char* bytes, int size),
            { return await RotamoPage.decodePicture(HEAPU8.slice(bytes, bytes + size)); });
// As 0xAARRGGBB, row by row from the top left.
EM_JS(void, js_copyDecodedPicture, (unsigned* out), { RotamoPage.copyDecodedPicture(HEAPU32, out >> 2); });

namespace platform::backend {

// Each picture is decoded once: every new game window loads the same four.
PixelImage decodeEmbeddedPicture(const std::string& resourceName)
{
    static std::map<std::string, PixelImage> decoded;
    if (const auto found = decoded.find(resourceName); found != decoded.end())
        return found->second;
    const EmbeddedFile* file = embeddedFile(resourceName);
    if (!file)
        return {};
    const int size = js_decodePicture(file->bytes, int(file->size));
    PixelImage picture{size >> 16, size & 0xFFFF, {}};
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height));
    js_copyDecodedPicture(picture.pixels.data());
    decoded.emplace(resourceName, picture);
    return picture;
}

} // namespace platform::backend
