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
            painter.setPen(QPen(Qt::black, 0));
            painter.drawRect(inside.adjusted(0, 0, -1, -1));
            inside.adjust(1, 1, -1, -1);
        }
        if (picture) {
            // Nearest-neighbour stretching keeps the pixel art crisp at any size and scale.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(inside, picture->image());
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
