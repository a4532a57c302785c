// The Win32 windows behind the layer's controls, forms and menu items. Known to the Win32 backend
// and to the tests that look at the windows themselves; never to the game.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Brushes.h"
#include "Control.h"
#include "Fonts.h"
#include "Form.h"
#include "MenuItem.h"
#include "Picture.h"
#include "Units.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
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
    // The class's own procedure paints the control at once when it is enabled or disabled, a round
    // of trips to the system each time; the layer then invalidates it instead, for the next paint.
    virtual bool paintsLaterWhenEnabled() const { return false; }
    // Buttons: Enter presses the focused button.
    virtual bool takesEnter() const { return false; }
    virtual void enterPressed() {}
    // Controls the form draws: the pixels of the control's box as it looks now, 0xAARRGGBB, where
    // a pixel of alpha below 0x80 is not the control's own and shows what lies below.
    virtual const PixelImage* pixels() { return nullptr; }
    // Every pixel of the box is the control's own.
    virtual bool opaque() const { return true; }
    // A size the control takes of itself, as an AutoSize label does from its caption; none: its place's.
    virtual std::optional<SIZE> ownSize() { return std::nullopt; }
};

// A child window not made yet: what it is to be made with as its form is first shown, kept up to
// date until then, so that it is made once, at its place, with its caption, state and font.
struct WindowPlan {
    WindowPlan() = default;
    WindowPlan(const wchar_t* windowClass, DWORD classStyle) : className(windowClass), style(classStyle) {}

    const wchar_t* className = nullptr;
    DWORD style = 0;                     // the class's own; the child's and the state's are added
    std::wstring text;
    bool visible = true;
    bool enabled = true;
};

// A control on a form: a child window of the form's window, or one that the form draws itself in
// its own paint (drawn, hwnd null), as images and shapes are. A window each would cost the system
// far more, in placements, regions and messages, than the form painting them.
struct NativeControl {
    // A window made now.
    NativeControl(NativeForm& owner, HWND window);
    // A window made as the form is first shown.
    NativeControl(NativeForm& owner, WindowPlan plan);
    // Drawn by the form, shown, in front of the form's other drawn controls.
    explicit NativeControl(NativeForm& owner);
    ~NativeControl();
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    NativeForm& form;
    const bool drawn;
    HWND hwnd = nullptr;                 // null: drawn by the form, or its window not made yet
    WindowPlan plan;                     // until hwnd is made
    WNDPROC classProcedure = nullptr;    // a child window's own class's, behind the layer's
    std::unique_ptr<ControlView> view;
    ControlFont font;
    TwipsRect place{};
    bool placed = false;
    std::wstring accessibleName;         // empty: the system's own name, the caption
    std::wstring accessibleDescription;
    LONG accessibleRole = 0;             // 0: the system's own role
    // Drawn controls only: what a window would keep for them.
    bool shown = true;
    RECT box{};                          // in device pixels of the form's client area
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
    ColourBrush background{SystemButtonFace};
    FontSpec font{};                     // the controls' font until they are given their own
    bool hasFont = false;
    std::vector<NativeControl*> controls;
    std::vector<NativeControl*> drawn;      // the drawn controls in the order made
    std::vector<NativeControl*> drawOrder;  // the same from the back to the front
    std::vector<NativeControl*> tabOrder;
    // Until the window is first shown, its child windows keep their places and stacking here and
    // are made in one pass as it is shown, each at its place, in its stacking order.
    bool childrenLaidOut = false;
    std::vector<NativeControl*> raised;     // child windows brought to the front, the last in front
    NativeControl* focusToRestore = nullptr;  // gets the focus when the form is activated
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

struct NativeApplication {};

// Null for a control that the form draws.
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
