#include "ControlWindows.h"

#include "Accessible.h"
#include "DrawnControls.h"
#include "Focus.h"
#include "Win32Support.h"

#include <commctrl.h>

#include <algorithm>
#include <unordered_map>

namespace platform {
namespace {

// Child window identifiers, as WM_COMMAND reports them; menu commands are told apart by lParam.
constexpr int FirstChildId = 100;

int nextChildId = FirstChildId;

// The controls by their windows. Kept here rather than in the window, where a property would cost a
// trip to the system for every message and the user data belongs to whoever else subclasses it.
std::unordered_map<HWND, NativeControl*>& controlsByWindow()
{
    static std::unordered_map<HWND, NativeControl*> controls;
    return controls;
}

bool pressedAlone(LPARAM flags)
{
    constexpr LPARAM RepeatFlag = 1 << 30;
    return !(flags & RepeatFlag) && !keyIsDown(VK_SHIFT) && !keyIsDown(VK_CONTROL) && !keyIsDown(VK_MENU);
}

// Tab and Enter as on Windows' own forms: Tab moves through the form's tab order, Enter presses
// the focused button. Their characters are swallowed too, or the control would beep.
bool handleKey(NativeControl& control, UINT message, WPARAM key, LPARAM flags)
{
    const bool inTabOrder = std::find(control.form.tabOrder.begin(), control.form.tabOrder.end(), &control) !=
                            control.form.tabOrder.end();
    if (message == WM_CHAR)
        return (key == L'\t' && inTabOrder) || (key == L'\r' && control.view && control.view->takesEnter());
    if (key == VK_TAB && inTabOrder) {
        moveFocusOnwards(control.form, &control, !keyIsDown(VK_SHIFT));
        return true;
    }
    if (key == VK_RETURN && control.view && control.view->takesEnter()) {
        if (pressedAlone(flags))
            control.view->enterPressed();
        return true;
    }
    return false;
}

constexpr UINT_PTR ControlSubclassId = 1;

// Every control's window runs through here before its own class's procedure.
LRESULT CALLBACK controlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    NativeControl* found = controlOf(window);
    if (!found)
        return DefSubclassProc(window, message, wParam, lParam);
    NativeControl& control = *found;
    switch (message) {
    case WM_GETOBJECT:
        if (DWORD(lParam) == DWORD(OBJID_CLIENT))
            return answerAccessibilityRequest(control, wParam);
        break;
    case WM_KEYDOWN:
    case WM_CHAR:
        if (handleKey(control, message, wParam, lParam))
            return 0;
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

HWND makeChildWindow(NativeForm& form, const wchar_t* className, DWORD style, DWORD exStyle)
{
    return CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                           form.hwnd, reinterpret_cast<HMENU>(INT_PTR(nextChildId++)), programModule(), nullptr);
}

NativeControl* controlOf(HWND window)
{
    const auto found = controlsByWindow().find(window);
    return found == controlsByWindow().end() ? nullptr : found->second;
}

NativeControl::NativeControl(NativeForm& owner, HWND window) : form(owner), hwnd(window)
{
    controlsByWindow()[hwnd] = this;
    SetWindowSubclass(hwnd, controlProcedure, ControlSubclassId, 0);
    form.controls.push_back(this);
}

NativeControl::~NativeControl()
{
    forgetControl(form, *this);
    form.controls.erase(std::remove(form.controls.begin(), form.controls.end(), this), form.controls.end());
    if (!hwnd) {
        forgetDrawn(*this);
        return;
    }
    // Destroyed while still known, so that the class's own procedure sees its last messages.
    DestroyWindow(hwnd);
    controlsByWindow().erase(hwnd);
}

} // namespace platform
