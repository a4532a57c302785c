#include "RichTextBox.h"

#include "Form.h"
#include "QtSupport.h"

#include <QTextEdit>

namespace platform {
namespace {

QTextEdit* box(QWidget* widget)
{
    return static_cast<QTextEdit*>(widget);
}

} // namespace

RichTextBox::RichTextBox(Form& form) : Control(new QTextEdit(form.client()))
{
    box(widget())->setAcceptRichText(false);
}

// Qt keeps lines as paragraphs and reads them back with LF; the game's texts use CR LF.
std::string RichTextBox::Text() const
{
    QString text = box(widget())->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQt(text);
}

void RichTextBox::setText(const std::string& text)
{
    QString plain = toQt(text);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box(widget())->setPlainText(plain);
}

void RichTextBox::setFont(const FontSpec& font)
{
    widget()->setFont(japaneseFont(font));
}

void RichTextBox::setReadOnly(bool readOnly)
{
    box(widget())->setReadOnly(readOnly);
}

} // namespace platform
