// The embedded pictures, decoded by Qt's own image readers.
#include "Backend.h"
#include "QtSupport.h"

#include <QImage>

namespace platform::backend {

PixelImage decodeEmbeddedPicture(const std::string& resourceName)
{
    const QImage decoded = QImage(resourcePath(resourceName)).convertToFormat(QImage::Format_ARGB32);
    PixelImage picture;
    if (decoded.isNull())
        return picture;
    picture.width = decoded.width();
    picture.height = decoded.height();
    picture.pixels.reserve(std::size_t(picture.width) * std::size_t(picture.height));
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x)
            picture.pixels.push_back(decoded.pixel(x, y));
    return picture;
}

} // namespace platform::backend
