// The embedded pictures, decoded by the program itself: at once, with no wait for the browser.
#include "Backend.h"
#include "EmbeddedFiles.h"
#include "GifDecoding.h"

namespace platform::backend {

PixelImage decodeEmbeddedPicture(const std::string& resourceName)
{
    const EmbeddedFile* file = embeddedFile(resourceName);
    return file ? decodeGif(file->bytes, file->size) : PixelImage{};
}

} // namespace platform::backend
