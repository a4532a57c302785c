#include "Picture.h"

#include "QtSupport.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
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

struct Picture::Composed {
    QSize size;
    double devicePixelRatio;
    QRgb background;
    bool framed;
    QImage image;
};

const QImage& Picture::composed(const QSize& devicePixels, double devicePixelRatio, QRgb background,
                                bool framed) const
{
    for (const auto& made : composed_)
        if (made->size == devicePixels && made->devicePixelRatio == devicePixelRatio &&
            made->background == background && made->framed == framed)
            return made->image;
    // A new background makes the old images useless; dropping them keeps the cache small.
    std::erase_if(composed_, [&](const auto& made) { return made->background != background; });

    QImage image(devicePixels, QImage::Format_RGB32);
    image.fill(background);
    const int frame = framed ? std::max(1, int(devicePixelRatio + 0.5)) : 0;
    const QRect inside = image.rect().adjusted(frame, frame, -frame, -frame);
    QPainter painter(&image);
    if (!inside.isEmpty())
        painter.drawImage(inside.topLeft(),
                          image_->scaled(inside.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    if (framed) {
        const QRect edges[] = {{0, 0, image.width(), frame},
                               {0, image.height() - frame, image.width(), frame},
                               {0, 0, frame, image.height()},
                               {image.width() - frame, 0, frame, image.height()}};
        for (const QRect& edge : edges)
            painter.fillRect(edge, Qt::black);
    }
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    composed_.push_back(
        std::make_unique<Composed>(Composed{devicePixels, devicePixelRatio, background, framed, std::move(image)}));
    return composed_.back()->image;
}

} // namespace platform
