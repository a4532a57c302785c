// The Win32 windows behind the layer's controls, forms and menu items. Known to the Win32 backend
// and to the tests that look at the windows themselves; never to the game.
#pragma once

#include "Control.h"
#include "Form.h"
#include "MenuItem.h"
#include "Units.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct NativeForm;

// What one kind of control does beyond what all controls share; each kind's file implements it.
class ControlView {
public:
    virtual ~ControlView() = default;
    // The form's DPI has changed: fonts, sizes and shapes are made again for it.
    virtual void dpiChanged() {}
    // A WM_COMMAND notification from the control's own window.
    virtual void notified(WORD /*code*/) {}
    // WM_CTLCOLORSTATIC: sets the DC's colours and returns the background brush; null for the system's.
    virtual HBRUSH colours(HDC) { return nullptr; }
    // The form's background colour has changed.
    virtual void backgroundChanged() {}
    // Buttons: Enter presses the focused one.
    virtual bool takesEnter() const { return false; }
    virtual void enterPressed() {}
};

struct NativeControl {
    NativeControl(NativeForm& owner, HWND window);
    ~NativeControl();
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    NativeForm& form;
    HWND hwnd;
    std::unique_ptr<ControlView> view;
    TwipsRect place{};
    bool placed = false;
    std::wstring accessibleName;         // empty: the system's own name, the caption
    std::wstring accessibleDescription;
    LONG accessibleRole = 0;             // 0: the system's own role
    bool textIsName = false;             // the backend's own windows carry their name as window text
};

struct NativeForm {
    HWND hwnd = nullptr;
    std::wstring caption;
    int clientWidthTwips = 0;
    int clientHeightTwips = 0;
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
    HMENU menuBar = nullptr;
    std::string iconName;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    bool hasScreenPlace = false;
    int screenLeftTwips = 0;
    int screenTopTwips = 0;
    Colour backColour = SystemButtonFace;
    HBRUSH backBrush = nullptr;          // owned unless the colour is a system colour
    std::vector<NativeControl*> controls;
    std::vector<NativeControl*> tabOrder;
    HWND focusToRestore = nullptr;       // the control that gets the focus when the form is activated
    std::function<void()> closedByUser;

    ~NativeForm();
};

struct NativeMenuItem {
    NativeForm* form = nullptr;
    HMENU owner = nullptr;    // the menu bar or menu that holds the item
    HMENU submenu = nullptr;  // what a menu or submenu opens
    UINT id = 0;              // a command's WM_COMMAND identifier; 0 for menus and separators
    std::function<void()> chosen;
};

struct NativeApplication {
    bool comStarted = false;
    ~NativeApplication();
};

inline HWND windowOf(const Control& control)
{
    return control.native().hwnd;
}

inline HWND windowOf(const Form& form)
{
    return form.native().hwnd;
}

inline HMENU menuBarOf(const Form& form)
{
    return form.native().menuBar;
}

// The menu that holds the item, and the menu it opens (menus and submenus only).
inline HMENU ownerMenuOf(const MenuItem& item)
{
    return item.native().owner;
}

inline HMENU submenuOf(const MenuItem& item)
{
    return item.native().submenu;
}

inline UINT commandIdOf(const MenuItem& item)
{
    return item.native().id;
}

} // namespace platform
