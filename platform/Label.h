// A text label: caption, colours and font; either wraps inside its box or sizes itself to one line.
#pragma once

#include "Control.h"

namespace platform {

class Form;

class Label : public Control {
public:
    explicit Label(Form& form);

    std::string Caption() const { return caption_; }
    void setCaption(const std::string& caption);

    void setFont(const FontSpec& font);
    void setForeColor(Colour colour);
    void setBackColor(Colour colour);

    // On: the label grows to the right on one line to fit its caption, its left and top edges fixed.
    void setAutoSize(bool autoSize);

private:
    // The backend's: shows the new caption_, which differs from the one shown.
    void showCaption();

    std::string caption_;
    bool autoSize_ = false;
};

} // namespace platform
