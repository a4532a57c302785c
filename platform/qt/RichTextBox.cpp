#include "RichTextBox.h"

#include "QtNative.h"
#include "QtSupport.h"

#include <QTextEdit>

namespace platform {
namespace {

QTextEdit* box(const Control& control)
{
    return static_cast<QTextEdit*>(widgetOf(control));
}

} // namespace

RichTextBox::RichTextBox(Form& form) : Control(std::make_unique<NativeControl>(new QTextEdit(clientOf(form))))
{
    box(*this)->setAcceptRichText(false);
}

// Qt keeps lines as paragraphs and reads them back with LF; the game's texts use CR LF.
std::string RichTextBox::Text() const
{
    QString text = box(*this)->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQt(text);
}

void RichTextBox::setText(const std::string& text)
{
    QString plain = toQt(text);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box(*this)->setPlainText(plain);
}

void RichTextBox::setFont(const FontSpec& font)
{
    box(*this)->setFont(japaneseFont(font));
}

// Read-only, Qt's box takes no keys and shows no caret; the keyboard still moves a caret through
// it, so that the text is read line by line, as in the system's own read-only boxes.
void RichTextBox::setReadOnly(bool readOnly)
{
    box(*this)->setReadOnly(readOnly);
    if (readOnly)
        box(*this)->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

} // namespace platform
