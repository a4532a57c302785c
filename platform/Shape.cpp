#include "Shape.h"

#include "Form.h"
#include "QtSupport.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace platform {

class CircleView : public QWidget {
public:
    explicit CircleView(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QColor fill;
    QColor border;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The diameter is the box's smaller side; the outline lies on the circle's outer pixels.
        const int diameter = std::min(width(), height());
        const QRectF circle((width() - diameter) / 2 + 0.5, (height() - diameter) / 2 + 0.5, diameter - 1,
                            diameter - 1);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(border, 1));
        painter.setBrush(fill);
        painter.drawEllipse(circle);
    }
};

namespace {

CircleView* view(QWidget* widget)
{
    return static_cast<CircleView*>(widget);
}

} // namespace

Shape::Shape(Form& form) : Control(new CircleView(form.client()))
{
    setFillColor(rgb(255, 255, 255));
    setBorderColor(SystemWindowText);
}

void Shape::setFillColor(Colour colour)
{
    view(widget())->fill = toQt(colour);
    widget()->update();
}

void Shape::setBorderColor(Colour colour)
{
    view(widget())->border = toQt(colour);
    widget()->update();
}

void Shape::setVisible(bool visible)
{
    Control::setVisible(visible);
    describe();
}

void Shape::setAccessibleStates(const std::string& whenShown, const std::string& whenHidden)
{
    whenShown_ = whenShown;
    whenHidden_ = whenHidden;
    describe();
}

void Shape::describe()
{
    if (!whenShown_.empty())
        setAccessibleName(Visible() ? whenShown_ : whenHidden_);
}

} // namespace platform
