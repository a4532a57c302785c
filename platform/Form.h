// A window: caption, icon, a fixed client area in twips, a background colour, a menu bar and Load.
#pragma once

#include "Events.h"
#include "Units.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CommandButton;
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

    // Buttons that hand the keyboard focus round among themselves: one disabled while it has the
    // focus passes it to the next of them, round, that is still enabled; when none is, to
    // `otherwise` if it is enabled; only when that is disabled too does the system choose.
    void setFocusRing(std::initializer_list<CommandButton*> ring, CommandButton* otherwise);
    // Where the focus goes when this button is disabled while it has it; null: the system's choice.
    CommandButton* focusHeir(const CommandButton& disabled) const;

    // Tells a screen reader what has just happened in the window, in words of the game's own that
    // the screen shows in its own way: said once, after what the reader says of the focus, and not
    // shown. Words told before the window has shown are told once it has, in order.
    void announce(const std::string& words);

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
    // The backend's: hands the words to the screen readers.
    void tellScreenReader(const std::string& words);
    void closedByUser();

    std::unique_ptr<NativeForm> native_;
    Colour backColor_;
    std::optional<TwipsPoint> clientScreenPlace_;  // the backend places the window by it as it shows
    bool loaded_ = false;
    Handler closeHandler_;
    std::vector<CommandButton*> focusRing_;
    CommandButton* focusAfterRing_ = nullptr;
};

// Hears every form's announcements before the screen readers do. The program sets none; tests
// do, and null takes it away.
using AnnouncementListener = std::function<void(const Form& form, const std::string& words)>;
void setAnnouncementListener(AnnouncementListener listener);

// How many windows with this caption the user can see now: counted from the real windows.
int shownWindowCount(const std::string& caption);

} // namespace platform
