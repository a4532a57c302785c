// A window: caption, icon, a fixed client area in twips, a background colour, a menu bar and Load.
#pragma once

#include "Events.h"
#include "Units.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Control;

// The toolkit's own window behind a form. Each backend defines it.
struct NativeForm;

class Form {
public:
    Form(const std::string& caption, int clientWidthTwips, int clientHeightTwips);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Loads the form first if it is not loaded (raising Load), then shows it modeless, restored
    // and in front.
    void Show();
    bool isLoaded() const { return loaded_; }
    bool isShown() const;

    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour colour);
    void setForeColor(Colour colour);
    void setFont(const FontSpec& font);
    // One of the program's embedded icons ("sun.ico").
    void setIcon(const std::string& resourceName);

    // Where the client area's top-left corner goes on the screen; without it the system decides,
    // each time the window opens again after a close.
    void placeClientOnScreen(int leftTwips, int topTwips);

    // The keyboard focus moves through these controls in this order.
    void setTabOrder(std::initializer_list<const Control*> controls);

    // Runs after the user closed the window by its close box; the form is then unloaded.
    void setCloseHandler(Handler handler);

    // Closes the window as its close box does. Tests use it in place of a click on the title bar.
    void closeAsUser();

    // For the backend and for the backend's own tests.
    NativeForm& native() const { return *native_; }

protected:
    virtual void Load() {}

private:
    void showWindow();
    void closedByUser();

    std::unique_ptr<NativeForm> native_;
    Colour backColor_;
    std::optional<TwipsPoint> clientScreenPlace_;  // the backend places the window by it as it shows
    bool loaded_ = false;
    Handler closeHandler_;
};

// How many windows with this caption the user can see now: counted from the real windows.
int shownWindowCount(const std::string& caption);

} // namespace platform
