// The embedded pictures, decoded from the executable's own resources.
#include "Backend.h"
#include "GifDecoding.h"
#include "Win32Support.h"

namespace platform::backend {

PixelImage decodeEmbeddedPicture(const std::string& resourceName)
{
    HMODULE module = programModule();
    HRSRC found = FindResourceW(module, resourceId(resourceName).c_str(), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    if (!loaded)
        return {};
    return decodeGif(static_cast<const std::uint8_t*>(LockResource(loaded)), SizeofResource(module, found));
}

} // namespace platform::backend
