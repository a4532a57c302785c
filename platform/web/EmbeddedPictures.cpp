// The embedded pictures, decoded by the browser's own image decoder.
#include "Backend.h"
#include "EmbeddedFiles.h"

#include <emscripten.h>

#include <map>

// Decodes the pictures side by side and keeps their pixels in the page until they are copied.
EM_ASYNC_JS(void, js_decodePictures, (const unsigned char* const* bytes, const int* sizes, int count), {
    const pictures = [];
    for (let i = 0; i < count; i++) {
        const start = HEAPU32[(bytes >> 2) + i];
        pictures.push(HEAPU8.slice(start, start + HEAP32[(sizes >> 2) + i]));
    }
    await RotamoPage.decodePictures(pictures);
});
// width << 16 | height of a decoded picture, or 0 when the browser could not read it.
EM_JS(int, js_decodedSize, (int index), { return RotamoPage.decodedSize(index); });
// As 0xAARRGGBB, row by row from the top left.
EM_JS(void, js_copyDecodedPicture, (int index, unsigned* out),
      { RotamoPage.copyDecodedPicture(index, HEAPU32, out >> 2); });

namespace platform::backend {
namespace {

// Every picture at once, the first time one is wanted: each decode waits for the browser, and
// every new game window loads the same four.
std::map<std::string, PixelImage> decodeEveryPicture()
{
    const std::vector<const EmbeddedFile*> files = embeddedFilesEndingIn(".gif");
    std::vector<const unsigned char*> bytes;
    std::vector<int> sizes;
    for (const EmbeddedFile* file : files) {
        bytes.push_back(file->bytes);
        sizes.push_back(int(file->size));
    }
    js_decodePictures(bytes.data(), sizes.data(), int(files.size()));
    std::map<std::string, PixelImage> decoded;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int size = js_decodedSize(int(i));
        PixelImage picture{size >> 16, size & 0xFFFF, {}};
        if (picture.width <= 0 || picture.height <= 0)
            continue;
        picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height));
        js_copyDecodedPicture(int(i), picture.pixels.data());
        decoded.emplace(files[i]->name, std::move(picture));
    }
    return decoded;
}

} // namespace

PixelImage decodeEmbeddedPicture(const std::string& resourceName)
{
    static const std::map<std::string, PixelImage> decoded = decodeEveryPicture();
    const auto found = decoded.find(resourceName);
    return found != decoded.end() ? found->second : PixelImage{};
}

} // namespace platform::backend
