// A window: caption, icon, a fixed client area in twips, a background colour, a menu bar and Load.
#pragma once

#include "Events.h"
#include "Units.h"

#include <initializer_list>
#include <memory>
#include <string>

class QMainWindow;
class QWidget;

namespace platform {

class Control;
class FormWindow;

class Form {
public:
    Form(const std::string& caption, int clientWidthTwips, int clientHeightTwips);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Loads the form first if it is not loaded (raising Load), then shows it modeless and in front.
    void Show();
    bool isLoaded() const { return loaded_; }

    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour colour);
    void setForeColor(Colour colour);
    void setFont(const FontSpec& font);
    void setIcon(const std::string& resourcePath);
    std::string caption() const;

    // Where the client area's top-left corner goes on the screen; without it the system decides.
    void placeClientOnScreen(int leftTwips, int topTwips);

    // The keyboard focus moves through these controls in this order.
    void setTabOrder(std::initializer_list<const Control*> controls);

    // Runs after the user closed the window by its close box; the form is then unloaded.
    void setCloseHandler(Handler handler);

    QWidget* client() const;
    QMainWindow* window() const;

protected:
    virtual void Load() {}

private:
    friend class FormWindow;
    void closedByUser();
    void moveToScreenPlace();

    std::unique_ptr<FormWindow> window_;
    QWidget* client_;
    Colour backColor_;
    bool loaded_ = false;
    bool hasScreenPlace_ = false;
    int screenLeftTwips_ = 0;
    int screenTopTwips_ = 0;
    Handler closeHandler_;
};

} // namespace platform
