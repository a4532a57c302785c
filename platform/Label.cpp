#include "Label.h"

#include "Form.h"
#include "QtSupport.h"

#include <QLabel>

namespace platform {
namespace {

QLabel* label(QWidget* widget)
{
    return static_cast<QLabel*>(widget);
}

} // namespace

Label::Label(Form& form) : Control(new QLabel(form.client()))
{
    QLabel* view = label(widget());
    view->setTextFormat(Qt::PlainText);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setWordWrap(true);
    view->setAutoFillBackground(true);
    view->setMargin(0);
    setBackColor(SystemButtonFace);
    setForeColor(SystemButtonText);
}

std::string Label::Caption() const
{
    return fromQt(label(widget())->text());
}

void Label::setCaption(const std::string& caption)
{
    const QString text = toQt(caption);
    if (label(widget())->text() == text)
        return;
    label(widget())->setText(text);
    if (autoSize_)
        fitToCaption();
}

void Label::setFont(const FontSpec& font)
{
    widget()->setFont(japaneseFont(font));
    if (autoSize_)
        fitToCaption();
}

void Label::setForeColor(Colour colour)
{
    setPaletteColour(widget(), QPalette::WindowText, colour);
}

void Label::setBackColor(Colour colour)
{
    setPaletteColour(widget(), QPalette::Window, colour);
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    label(widget())->setWordWrap(!autoSize);
    if (autoSize)
        fitToCaption();
}

void Label::fitToCaption()
{
    QWidget* view = widget();
    view->resize(view->sizeHint());
}

} // namespace platform
