#include "ControlWindows.h"

#include "Accessible.h"
#include "DrawnControls.h"
#include "Focus.h"
#include "Win32Support.h"

#include <algorithm>
#include <optional>
#include <vector>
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

// The class's own procedure, which ours hands every message on to. A window no longer known
// (none should reach here) goes straight to its class's.
LRESULT passOn(const NativeControl* control, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC own = control && control->classProcedure
                            ? control->classProcedure
                            : reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
    return CallWindowProcW(own, window, message, wParam, lParam);
}

// Every control's window runs through here before its own class's procedure. Put in the window's
// place directly rather than through comctl32's subclassing, which looks for its list in a window
// property, a trip to the system, several times for every message.
LRESULT CALLBACK controlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    NativeControl* found = controlOf(window);
    if (!found)
        return passOn(nullptr, window, message, wParam, lParam);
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
    // Painted with the next paint, before the loop waits, like any other change of look.
    case WM_ENABLE:
        if (control.view && control.view->paintsLaterWhenEnabled()) {
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
            return 0;
        }
        break;
    default:
        break;
    }
    return passOn(&control, window, message, wParam, lParam);
}

// One child window's place, size and stacking as the form is first shown.
struct ChildPlacement {
    HWND window;
    HWND after;
    RECT box;
    UINT flags;
};

std::optional<ChildPlacement> placementOf(const NativeControl& control, HWND after)
{
    ChildPlacement placement{control.hwnd, after, devicePixels(control.place, control.form.dpi),
                             SWP_NOACTIVATE | SWP_NOREDRAW};
    if (!control.placed)
        placement.flags |= SWP_NOMOVE | SWP_NOSIZE;
    if (const std::optional<SIZE> own = control.view ? control.view->ownSize() : std::nullopt) {
        placement.box.right = placement.box.left + own->cx;
        placement.box.bottom = placement.box.top + own->cy;
        placement.flags &= ~UINT(SWP_NOSIZE);
    }
    if (!after)
        placement.flags |= SWP_NOZORDER;
    if ((placement.flags & (SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER)) == (SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER))
        return std::nullopt;
    return placement;
}

void setPlacement(const ChildPlacement& p)
{
    SetWindowPos(p.window, p.after, p.box.left, p.box.top, p.box.right - p.box.left, p.box.bottom - p.box.top,
                 p.flags);
}

// As one deferred batch, which the system carries out together; should it refuse, one by one.
void applyPlacements(const std::vector<ChildPlacement>& placements)
{
    HDWP batch = BeginDeferWindowPos(int(placements.size()));
    for (const ChildPlacement& p : placements) {
        if (!batch)
            break;
        batch = DeferWindowPos(batch, p.window, p.after, p.box.left, p.box.top, p.box.right - p.box.left,
                               p.box.bottom - p.box.top, p.flags);
    }
    if (batch && EndDeferWindowPos(batch))
        return;
    for (const ChildPlacement& p : placements)
        setPlacement(p);
}

} // namespace

void raiseBeforeLayOut(NativeControl& control)
{
    std::vector<NativeControl*>& raised = control.form.raised;
    raised.erase(std::remove(raised.begin(), raised.end(), &control), raised.end());
    raised.push_back(&control);
}

void layOutChildWindows(NativeForm& form)
{
    form.childrenLaidOut = true;
    std::vector<ChildPlacement> placements;
    // The last brought to the front goes on top, each one before it just behind the one after.
    HWND after = HWND_TOP;
    for (auto control = form.raised.rbegin(); control != form.raised.rend(); ++control) {
        if (std::optional<ChildPlacement> placement = placementOf(**control, after))
            placements.push_back(*placement);
        after = (*control)->hwnd;
    }
    for (NativeControl* control : form.controls) {
        if (!control->hwnd || std::find(form.raised.begin(), form.raised.end(), control) != form.raised.end())
            continue;
        if (std::optional<ChildPlacement> placement = placementOf(*control, nullptr))
            placements.push_back(*placement);
    }
    form.raised.clear();
    if (!placements.empty())
        applyPlacements(placements);
}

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
    classProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProcedure)));
    form.controls.push_back(this);
}

NativeControl::~NativeControl()
{
    forgetControl(form, *this);
    form.raised.erase(std::remove(form.raised.begin(), form.raised.end(), this), form.raised.end());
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
