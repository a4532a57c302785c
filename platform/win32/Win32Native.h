// The Win32 windows behind the layer's controls, forms and menu items. Known to the Win32 backend
// and to the tests that look at the windows themselves; never to the game.
#pragma once

#include "Brushes.h"
#include "Control.h"
#include "Fonts.h"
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
    // The form's DPI has changed and the control's font is made again: sizes and shapes follow.
    virtual void dpiChanged() {}
    // The control's font has changed.
    virtual void fontChanged() {}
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
    WNDPROC baseProcedure = nullptr;     // the window class's own procedure, below the backend's
    std::unique_ptr<ControlView> view;
    ControlFont font;
    TwipsRect place{};
    bool placed = false;
    std::wstring accessibleName;         // empty: the system's own name, the caption
    std::wstring accessibleDescription;
    LONG accessibleRole = 0;             // 0: the system's own role
    bool textIsName = false;             // the backend's own windows answer their name as window text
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
    bool closed = false;                 // by the user: the next Show places it as a new window
    bool hasScreenPlace = false;
    int screenLeftTwips = 0;
    int screenTopTwips = 0;
    ColourBrush background{SystemButtonFace};
    FontSpec font{};                     // the controls' font until they are given their own
    bool hasFont = false;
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
