#include "Picture.h"

#include "QtSupport.h"

#include <QImage>
#include <stdexcept>

namespace platform {
namespace {

std::uint32_t nextHandle = 1;

} // namespace

Picture::Picture(const std::string& resourcePath, std::string description)
    : image_(std::make_unique<QImage>(toQt(resourcePath))),
      description_(std::move(description)),
      handle_(nextHandle++)
{
    if (image_->isNull())
        throw std::runtime_error("embedded picture cannot be read: " + resourcePath);
    // Painting from a premultiplied image is Qt's fast path; the cells repaint on every tick.
    *image_ = image_->convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Picture::~Picture() = default;

} // namespace platform
