#include "Image.h"

#include "CellPainting.h"
#include "ImageCache.h"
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

namespace platform {

namespace {

// The cells' images, shared by every cell of the program that shows the same.
ImageCache<CellLook, PixelImage>& cellImages()
{
    static ImageCache<CellLook, PixelImage> images;
    return images;
}

} // namespace

// Paints the cell from an opaque image: the picture stretched over the window's background inside
// the frame. Drawing the background itself, the cell is opaque, so Qt need not repaint the window
// behind it on every tick.
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    ~PictureView() override { cellImages().forget(this); }

    const Picture* picture = nullptr;
    bool framed = false;
    std::string accessiblePrefix;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        const int frame = framed ? std::max(1, int(std::lround(ratio))) : 0;
        const QRgb background = parentWidget()->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
        const CellLook look(picture, background, qRound(width() * ratio), qRound(height() * ratio), frame);
        PixelImage& cell = cellImages().image(this, look, [&] { return composeCell(picture, look); });
        // The kept pixels are 0xFFRRGGBB, as the format has them: painted where they lie, uncopied.
        QImage image(reinterpret_cast<uchar*>(cell.pixels.data()), cell.width, cell.height,
                     qsizetype(cell.width) * qsizetype(sizeof(std::uint32_t)), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(QPoint(0, 0), image);
    }
};

// Names the cell by the animal it shows at the moment it is asked, so that turning reels cost
// nothing while no screen reader listens.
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
