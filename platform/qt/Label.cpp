#include "Label.h"

#include "QtNative.h"
#include "QtSupport.h"

#include <QLabel>

namespace platform {
namespace {

QLabel* label(const Control& control)
{
    return static_cast<QLabel*>(widgetOf(control));
}

void fitToCaption(QLabel* view)
{
    view->resize(view->sizeHint());
}

} // namespace

Label::Label(Form& form) : Control(std::make_unique<NativeControl>(new QLabel(clientOf(form))))
{
    QLabel* view = label(*this);
    view->setTextFormat(Qt::PlainText);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setWordWrap(true);
    view->setAutoFillBackground(true);
    view->setMargin(0);
    setBackColor(SystemButtonFace);
    setForeColor(SystemButtonText);
}

void Label::showCaption()
{
    label(*this)->setText(toQt(caption_));
    if (autoSize_)
        fitToCaption(label(*this));
}

void Label::setFont(const FontSpec& font)
{
    label(*this)->setFont(japaneseFont(font));
    if (autoSize_)
        fitToCaption(label(*this));
}

void Label::setForeColor(Colour colour)
{
    setPaletteColour(label(*this), QPalette::WindowText, colour);
}

void Label::setBackColor(Colour colour)
{
    setPaletteColour(label(*this), QPalette::Window, colour);
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    label(*this)->setWordWrap(!autoSize);
    if (autoSize)
        fitToCaption(label(*this));
}

} // namespace platform
