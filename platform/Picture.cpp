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

const QImage& Picture::stretched(int width, int height, double devicePixelRatio) const
{
    for (const auto& image : stretched_)
        if (image->width() == width && image->height() == height && image->devicePixelRatio() == devicePixelRatio)
            return *image;
    auto image =
        std::make_unique<QImage>(image_->scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    image->setDevicePixelRatio(devicePixelRatio);
    stretched_.push_back(std::move(image));
    return *stretched_.back();
}

} // namespace platform
