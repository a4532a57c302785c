// A push button with a caption and a Click event; disabled, it raises none.
#pragma once

#include "Control.h"
#include "Events.h"

namespace platform {

class Form;

class CommandButton : public Control {
public:
    explicit CommandButton(Form& form);

    void setCaption(const std::string& caption);
    void setFont(const FontSpec& font);

    bool Enabled() const;
    void setEnabled(bool enabled);

    void setClickHandler(Handler handler);

    // Clicks the button as the user would: nothing happens while it is disabled.
    void click();

    void setFocus();
    bool hasFocus() const;

private:
    Handler clickHandler_;
};

} // namespace platform
