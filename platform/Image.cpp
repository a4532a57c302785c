#include "Image.h"

#include "Form.h"
#include "Picture.h"
#include "QtSupport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

// Paints the frame and the stretched picture over the window's background. Drawing the background
// itself, the cell is opaque: Qt need not repaint the window behind it on every tick.
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    const Picture* picture = nullptr;
    bool framed = false;
    std::string accessiblePrefix;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QColor background = parentWidget()->palette().color(QPalette::Window);
        QPainter painter(this);
        if (picture) {
            const qreal ratio = devicePixelRatioF();
            const QSize devicePixels(qRound(width() * ratio), qRound(height() * ratio));
            painter.drawImage(QPoint(0, 0), picture->composed(devicePixels, ratio, background.rgb(), framed));
            return;
        }
        painter.fillRect(rect(), background);
        if (framed) {
            painter.setPen(QPen(Qt::black, 0));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

    void changeEvent(QEvent* event) override
    {
        // The background shows through the picture: a new window colour must repaint the cell.
        if (event->type() == QEvent::PaletteChange)
            update();
        QWidget::changeEvent(event);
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

PictureView* view(QWidget* widget)
{
    return static_cast<PictureView*>(widget);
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

Image::Image(Form& form) : Control(new PictureView(form.client()))
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleForPictureView), true);
    Q_UNUSED(factoryInstalled);
}

Image::~Image() = default;

void Image::setPicture(const Picture* picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    view(widget())->picture = picture;
    widget()->update();
    announceNameChange(widget());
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
    view(widget())->accessiblePrefix = prefix;
    announceNameChange(widget());
}

} // namespace platform
