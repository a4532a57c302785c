#include "Shape.h"

#include "CellPainting.h"
#include "QtNative.h"
#include "QtSupport.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Paints the lamp pixel by pixel from its mask, so that the outline is one solid line with no
// blending, as crisp as the cells around it.
class CircleView : public QWidget {
public:
    explicit CircleView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void setColours(const QColor& newFill, const QColor& newBorder)
    {
        fill_ = newFill;
        border_ = newBorder;
        image_ = QImage();
        update();
    }

    QColor fill() const { return fill_; }
    QColor border() const { return border_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        const QSize size(qRound(width() * ratio), qRound(height() * ratio));
        if (image_.size() != size || image_.devicePixelRatio() != ratio)
            image_ = drawLamp(size, ratio);
        QPainter(this).drawImage(QPoint(0, 0), image_);
    }

private:
    QImage drawLamp(const QSize& size, qreal ratio) const
    {
        const int line = std::max(1, int(std::lround(ratio)));
        const std::vector<LampPixel> mask = lampPixels(size.width(), size.height(), line);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const LampPixel pixel = mask[std::size_t(y) * std::size_t(size.width()) + std::size_t(x)];
                image.setPixel(x, y, pixel == LampPixel::Fill      ? fill_.rgba()
                                     : pixel == LampPixel::Outline ? border_.rgba()
                                                                   : 0u);
            }
        image.setDevicePixelRatio(ratio);
        return image;
    }

    QColor fill_;
    QColor border_;
    QImage image_;
};

CircleView* circleView(const Control& control)
{
    return static_cast<CircleView*>(widgetOf(control));
}

} // namespace

Shape::Shape(Form& form) : Control(std::make_unique<NativeControl>(new CircleView(clientOf(form))))
{
    circleView(*this)->setColours(toQt(rgb(255, 255, 255)), toQt(SystemWindowText));
}

void Shape::setFillColor(Colour colour)
{
    circleView(*this)->setColours(toQt(colour), circleView(*this)->border());
}

void Shape::setBorderColor(Colour colour)
{
    circleView(*this)->setColours(circleView(*this)->fill(), toQt(colour));
}

} // namespace platform
