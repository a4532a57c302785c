#include "Image.h"

#include "Form.h"
#include "Picture.h"

#include <QPainter>
#include <QWidget>

namespace platform {

// Paints the frame and the stretched picture; leaves the rest unpainted so the window shows through.
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent) : QWidget(parent) {}

    const Picture* picture = nullptr;
    bool framed = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QRect inside = rect();
        if (framed) {
            // Four one-pixel strips: filling them costs a fraction of stroking the outline with a pen.
            const int w = width();
            const int h = height();
            const QRect edges[] = {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)};
            for (const QRect& edge : edges)
                painter.fillRect(edge, Qt::black);
            inside.adjust(1, 1, -1, -1);
        }
        if (picture && !inside.isEmpty()) {
            // Stretched nearest-neighbour, once per size, to keep the pixel art crisp at any size and scale.
            const qreal ratio = devicePixelRatioF();
            painter.drawImage(inside.topLeft(), picture->stretched(qRound(inside.width() * ratio),
                                                                   qRound(inside.height() * ratio), ratio));
        }
    }
};

namespace {

PictureView* view(QWidget* widget)
{
    return static_cast<PictureView*>(widget);
}

} // namespace

Image::Image(Form& form) : Control(new PictureView(form.client())) {}

Image::~Image() = default;

void Image::setPicture(const Picture* picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    view(widget())->picture = picture;
    widget()->update();
    describe();
}

void Image::loadPicture(const std::string& resourcePath, const std::string& description)
{
    owned_ = std::make_unique<Picture>(resourcePath, description);
    setPicture(owned_.get());
}

void Image::setFramed(bool framed)
{
    view(widget())->framed = framed;
    widget()->update();
}

void Image::setAccessiblePrefix(const std::string& prefix)
{
    accessiblePrefix_ = prefix;
    describe();
}

void Image::describe()
{
    if (!accessiblePrefix_.empty())
        setAccessibleName(accessiblePrefix_ + (picture_ ? picture_->description() : std::string()));
}

} // namespace platform
