#include "ControlWindows.h"

#include "Accessible.h"
#include "DrawnControls.h"
#include "Focus.h"
#include "RetiredWindows.h"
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

HMENU nextChildMenu()
{
    return reinterpret_cast<HMENU>(INT_PTR(nextChildId++));
}

// The control's procedure in front of its class's, and the control known by its window.
void adoptWindow(NativeControl& control)
{
    controlsByWindow()[control.hwnd] = &control;
    control.classProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProcedure)));
}

bool isRaised(const NativeForm& form, const NativeControl* control)
{
    return std::find(form.raised.begin(), form.raised.end(), control) != form.raised.end();
}

// The form's child windows from the front to the back: the last brought to the front first, each
// one before it just behind the next, then the others in the order they were made.
std::vector<NativeControl*> stackingOrder(const NativeForm& form)
{
    std::vector<NativeControl*> order(form.raised.rbegin(), form.raised.rend());
    for (NativeControl* control : form.controls)
        if (!control->drawn && !isRaised(form, control))
            order.push_back(control);
    return order;
}

// Made where, as and how big it will be shown, and given its font once, as the window still is
// hidden: nothing about it changes again before its first paint. A new child window goes behind
// its siblings, so made from the front to the back they stack with no placement more.
void makePlannedWindow(NativeControl& control)
{
    NativeForm& form = control.form;
    control.font.makeForNewWindow(form.hasFont ? &form.font : nullptr, form.dpi);
    RECT box = control.placed ? devicePixels(control.place, form.dpi) : RECT{};
    if (const std::optional<SIZE> own = control.view ? control.view->ownSize() : std::nullopt) {
        box.right = box.left + own->cx;
        box.bottom = box.top + own->cy;
    }
    const WindowPlan& plan = control.plan;
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | plan.style | (plan.visible ? WS_VISIBLE : 0) |
                        (plan.enabled ? 0 : WS_DISABLED);
    control.hwnd = CreateWindowExW(0, plan.className, plan.text.c_str(), style, box.left, box.top,
                                   box.right - box.left, box.bottom - box.top, form.hwnd, nextChildMenu(),
                                   programModule(), nullptr);
    if (control.font.handle())
        SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control.font.handle()), FALSE);
    control.plan = WindowPlan{};
    adoptWindow(control);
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
    const std::vector<NativeControl*> order = stackingOrder(form);
    std::vector<ChildPlacement> placements;
    HWND after = HWND_TOP;
    for (NativeControl* control : order) {
        if (!control->hwnd)
            continue;
        const bool raised = isRaised(form, control);
        if (std::optional<ChildPlacement> placement = placementOf(*control, raised ? after : nullptr))
            placements.push_back(*placement);
        if (raised)
            after = control->hwnd;
    }
    if (!placements.empty())
        applyPlacements(placements);
    for (NativeControl* control : order)
        if (!control->hwnd)
            makePlannedWindow(*control);
    form.raised.clear();
}

HWND makeChildWindow(NativeForm& form, const wchar_t* className, DWORD style, DWORD exStyle)
{
    return CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                           form.hwnd, nextChildMenu(), programModule(), nullptr);
}

NativeControl* controlOf(HWND window)
{
    const auto found = controlsByWindow().find(window);
    return found == controlsByWindow().end() ? nullptr : found->second;
}

NativeControl::NativeControl(NativeForm& owner, HWND window) : form(owner), drawn(false), hwnd(window)
{
    adoptWindow(*this);
    form.controls.push_back(this);
}

NativeControl::NativeControl(NativeForm& owner, WindowPlan windowPlan)
    : form(owner), drawn(false), plan(std::move(windowPlan))
{
    form.controls.push_back(this);
}

NativeControl::~NativeControl()
{
    forgetControl(form, *this);
    form.raised.erase(std::remove(form.raised.begin(), form.raised.end(), this), form.raised.end());
    form.controls.erase(std::remove(form.controls.begin(), form.controls.end(), this), form.controls.end());
    if (drawn) {
        forgetDrawn(*this);
        return;
    }
    if (!hwnd)
        return;
    // Its last messages go to its class's own procedure.
    controlsByWindow().erase(hwnd);
    retireWindow(form, hwnd);
}

} // namespace platform
