#include "Image.h"

#include "CellPainting.h"
#include "Picture.h"
#include "QtNative.h"
#include "QtSupport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

// Paints the cell from an opaque image: the picture stretched over the window's background inside
// the frame. Drawing the background itself, the cell is opaque, so Qt need not repaint the window
// behind it on every tick.
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    const Picture* picture = nullptr;
    bool framed = false;
    std::string accessiblePrefix;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(QPoint(0, 0), composed()); }

private:
    struct Made {
        const Picture* picture;
        QImage image;
    };

    // A reel shows each of the four pictures in turn, so each cell keeps the ones it has made for
    // its present size and background; made again only when either changes.
    const QImage& composed()
    {
        const qreal ratio = devicePixelRatioF();
        const QSize size(qRound(width() * ratio), qRound(height() * ratio));
        const QRgb background = parentWidget()->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
        if (size != size_ || ratio != ratio_ || background != background_ || framed != framed_) {
            made_.clear();
            size_ = size;
            ratio_ = ratio;
            background_ = background;
            framed_ = framed;
        }
        for (const Made& made : made_)
            if (made.picture == picture)
                return made.image;
        const int frame = framed ? std::max(1, int(std::lround(ratio))) : 0;
        const PixelImage cell =
            composeCell(picture ? &picture->pixels() : nullptr, background, size.width(), size.height(), frame);
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(image.scanLine(y), &cell.pixels[std::size_t(y) * std::size_t(size.width())],
                        std::size_t(size.width()) * sizeof(std::uint32_t));
        image.setDevicePixelRatio(ratio);
        made_.push_back({picture, std::move(image)});
        return made_.back().image;
    }

    std::vector<Made> made_;
    QSize size_;
    qreal ratio_ = 0;
    QRgb background_ = 0;
    bool framed_ = false;
};

// Names the cell by the animal it shows at the moment it is asked, so that turning reels cost
// nothing and send nothing to a screen reader.
class PictureViewAccessible : public QAccessibleWidget {
public:
    explicit PictureViewAccessible(PictureView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* view = static_cast<const PictureView*>(widget());
        if (kind != QAccessible::Name || view->accessiblePrefix.empty())
            return QAccessibleWidget::text(kind);
        return toQt(view->accessiblePrefix + (view->picture ? view->picture->description() : std::string()));
    }
};

namespace {

PictureView* pictureView(const Control& control)
{
    return static_cast<PictureView*>(widgetOf(control));
}

QAccessibleInterface* accessibleForPictureView(const QString&, QObject* object)
{
    if (auto* pictureView = dynamic_cast<PictureView*>(object))
        return new PictureViewAccessible(pictureView);
    return nullptr;
}

void announceNameChange(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace

Image::Image(Form& form) : Control(std::make_unique<NativeControl>(new PictureView(clientOf(form))))
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleForPictureView), true);
    Q_UNUSED(factoryInstalled);
}

void Image::showPicture()
{
    pictureView(*this)->picture = picture_;
    pictureView(*this)->update();
}

void Image::tellNewName()
{
    announceNameChange(pictureView(*this));
}

void Image::setFramed(bool framed)
{
    pictureView(*this)->framed = framed;
    pictureView(*this)->update();
}

void Image::setAccessiblePrefix(const std::string& prefix)
{
    pictureView(*this)->accessiblePrefix = prefix;
    announceNameChange(pictureView(*this));
}

} // namespace platform
