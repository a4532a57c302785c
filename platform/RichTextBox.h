// A text box used through its plain text; lines are joined by CR LF.
#pragma once

#include "Control.h"

namespace platform {

class Form;

class RichTextBox : public Control {
public:
    explicit RichTextBox(Form& form);

    // The box's own text read back, lines joined by CR LF.
    std::string Text() const;
    void setText(const std::string& text);

    void setFont(const FontSpec& font);
    void setReadOnly(bool readOnly);
};

} // namespace platform
