#include "RichTextBox.h"

#include "Fonts.h"
#include "Page.h"
#include "WebNative.h"

namespace platform {
namespace {

std::unique_ptr<NativeControl> makeTextBox(Form& form)
{
    return std::make_unique<NativeControl>(form.native(), page::newControl(form.native().id, page::Kind::TextBox));
}

} // namespace

// The page turns the browser's spelling check off in it (page/script/Controls.js).
RichTextBox::RichTextBox(Form& form) : Control(makeTextBox(form)) {}

// The page keeps a line break as LF alone; read back, the lines are joined by CR LF as they were set.
std::string RichTextBox::Text() const
{
    const std::string shown = page::text(native().id);
    std::string text;
    text.reserve(shown.size() + shown.size() / 16);
    for (const char c : shown) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    return text;
}

void RichTextBox::setText(const std::string& text)
{
    page::setText(native().id, text.c_str());
}

void RichTextBox::setFont(const FontSpec& font)
{
    applyFont(native().id, font);
}

void RichTextBox::setReadOnly(bool readOnly)
{
    page::setReadOnly(native().id, readOnly);
}

} // namespace platform
