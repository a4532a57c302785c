#include "Image.h"

#include "Picture.h"

namespace platform {

Image::~Image() = default;

// A reel sets the picture on every tick: the same one again is neither drawn nor told again.
void Image::setPicture(const Picture* picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    showPicture();
}

void Image::loadPicture(const std::string& resourceName, const std::string& description)
{
    owned_ = std::make_unique<Picture>(resourceName, description);
    setPicture(owned_.get());
}

} // namespace platform
