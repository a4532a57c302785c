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
    // Disabled while it has the focus, it passes the focus on as its form's focus ring says.
    void setEnabled(bool enabled);

    void setClickHandler(Handler handler);

    // Clicks the button as the user would: nothing happens while it is disabled.
    void click();

    void setFocus();
    bool hasFocus() const;

private:
    Form& form_;
    Handler clickHandler_;
};

} // namespace platform
