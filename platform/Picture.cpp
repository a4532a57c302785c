#include "Picture.h"

#include "Backend.h"

#include <stdexcept>

namespace platform {
namespace {

std::uint32_t nextHandle = 1;

} // namespace

Picture::Picture(const std::string& resourceName, std::string description)
    : pixels_(backend::decodeEmbeddedPicture(resourceName)),
      description_(std::move(description)),
      handle_(nextHandle++)
{
    if (pixels_.width <= 0 || pixels_.height <= 0)
        throw std::runtime_error("embedded picture cannot be read: " + resourceName);
}

} // namespace platform
