#include "FormWindow.h"

#include "Accessible.h"
#include "ControlWindows.h"
#include "Dpi.h"
#include "DrawnControls.h"
#include "Focus.h"
#include "GdiObjects.h"
#include "HighContrast.h"
#include "MenuCommands.h"
#include "SessionEnd.h"
#include "Win32Support.h"

#include <climits>

namespace platform {
namespace {

constexpr const wchar_t* FormClass = L"RotamoForm";
// A fixed frame with a caption, a system menu and a minimise box; the layout never resizes.
constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = 0;

NativeForm* formOf(HWND window)
{
    return reinterpret_cast<NativeForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void paint(const NativeForm& form)
{
    PAINTSTRUCT painting;
    HDC dc = BeginPaint(form.hwnd, &painting);
    paintDrawn(form, dc, painting.rcPaint);
    EndPaint(form.hwnd, &painting);
}

// The form's own painting, its child windows left out, as WM_PRINTCLIENT asks for it.
void print(const NativeForm& form, HDC dc)
{
    RECT client;
    GetClientRect(form.hwnd, &client);
    FillRect(dc, &client, form.background.handle());
    paintDrawn(form, dc, client);
}

void notifyControl(HWND child, WORD code)
{
    if (NativeControl* control = controlOf(child); control && control->view)
        control->view->notified(code);
}

LRESULT labelColours(HWND child, HDC dc)
{
    NativeControl* control = controlOf(child);
    HBRUSH brush = control && control->view ? control->view->colours(dc) : nullptr;
    return reinterpret_cast<LRESULT>(brush);
}

SIZE clientPixels(const NativeForm& form, UINT dpi)
{
    return SIZE{devicePixels(form.clientWidthTwips, dpi), devicePixels(form.clientHeightTwips, dpi)};
}

// The outer size whose client area holds the form at the given DPI, with the frame and the menu
// bar as the system draws them at that DPI.
SIZE outerSizeAt(const NativeForm& form, UINT dpi)
{
    const SIZE client = clientPixels(form, dpi);
    const RECT outer = windowRectForClient(RECT{0, 0, client.cx, client.cy}, FormStyle, FormExStyle,
                                           form.menuBar != nullptr, dpi);
    return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

// The system has already asked the new DPI's size (WM_GETDPISCALEDSIZE) and suggests the place for
// it: taken as it comes, once, so the window does not jump while it is dragged between monitors.
void followDpiChange(NativeForm& form, UINT dpi, const RECT& suggested)
{
    SetWindowPos(form.hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    applyDpi(form, dpi);
}

// High contrast may have come or gone with the colours: the labels' text colours follow.
void followSystemColours(const NativeForm& form)
{
    readHighContrast();
    RedrawWindow(form.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT handleFormMessage(NativeForm& form, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND window = form.hwnd;
    switch (message) {
    case WM_ERASEBKGND:
        eraseAroundDrawn(form, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PAINT:
        paint(form);
        return 0;
    case WM_PRINTCLIENT:
        print(form, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_GETOBJECT:
        if (DWORD(lParam) == DWORD(OBJID_CLIENT))
            if (LRESULT object = answerFormAccessibilityRequest(window, wParam))
                return object;
        if (LRESULT notice = answerNoticeRequest(window, lParam, wParam))
            return notice;
        break;
    case WM_CTLCOLORSTATIC:
        if (LRESULT brush = labelColours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
            return brush;
        break;
    case WM_CTLCOLORBTN:
        // The corners around a themed button show the form's own colour.
        return reinterpret_cast<LRESULT>(form.background.handle());
    case WM_COMMAND:
        if (lParam)
            notifyControl(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        else if (HIWORD(wParam) == 0)
            chooseMenuCommand(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        form.closedByUser();
        return 0;
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION:
        return answerSessionEnd(message, wParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            rememberFocus(form);
        else if (!HIWORD(wParam)) {
            restoreFocus(form);
            tellWaitingWords(form);
        }
        return 0;
    case WM_SETFOCUS:
        restoreFocus(form);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_TAB) {
            moveFocusOnwards(form, nullptr, !keyIsDown(VK_SHIFT));
            return 0;
        }
        break;
    case WM_GETMINMAXINFO:
        // The frame is fixed and the form sizes itself for its DPI. The system's limit, the screen
        // and a frame more, would cut a form at 200 % on a screen that only just holds it, or on
        // one the system takes for a moment to be smaller (wine has cut one to 1024 x 768's limit).
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMaxTrackSize = POINT{SHRT_MAX, SHRT_MAX};
        return 0;
    case WM_GETDPISCALEDSIZE:
        *reinterpret_cast<SIZE*>(lParam) = outerSizeAt(form, UINT(wParam));
        return TRUE;
    case WM_DPICHANGED:
        followDpiChange(form, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SYSCOLORCHANGE:
        for (NativeControl* control : form.controls)
            if (control->hwnd)
                SendMessageW(control->hwnd, WM_SYSCOLORCHANGE, wParam, lParam);
        followSystemColours(form);
        break;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETHIGHCONTRAST)
            followSystemColours(form);
        break;
    // The system's own loops, a menu's, a window moved or sized, or a box's or the chooser's that
    // this form owns, as they start and as they go idle: they wait without our loop, so what
    // changed goes on the screen here.
    case WM_ENTERMENULOOP:
    case WM_ENTERSIZEMOVE:
    case WM_ENTERIDLE:
        drawChangedControls();
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    NativeForm* form = formOf(window);
    // While it is being made, a window is only a window; so is the one that only asks the system
    // where a new window goes.
    if (!form || form->hwnd != window)
        return DefWindowProcW(window, message, wParam, lParam);
    return handleFormMessage(*form, message, wParam, lParam);
}

// A device context of its own: the cells are drawn through it on every tick, and a shared one
// would be made ready again each time.
const wchar_t* formClass()
{
    return registerWindowClass(FormClass, formProcedure, CS_OWNDC);
}

void resizeBy(HWND window, int dx, int dy)
{
    RECT outer;
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

// Known by its class's procedure, not the window's own: whoever subclasses the window (a tool, a
// test counting its paints) replaces that, and the form would lose its drawn children.
NativeForm* formOfWindow(HWND window)
{
    if (!IsWindow(window) || GetClassLongPtrW(window, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(formProcedure))
        return nullptr;
    NativeForm* form = formOf(window);
    return form && form->hwnd == window ? form : nullptr;
}

HWND makeFormWindow(NativeForm& form)
{
    const SIZE outer = outerSizeAt(form, form.dpi);
    return CreateWindowExW(FormExStyle, formClass(), form.caption.c_str(), FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           outer.cx, outer.cy, nullptr, nullptr, programModule(), &form);
}

void fitClientArea(NativeForm& form)
{
    const SIZE wanted = clientPixels(form, form.dpi);
    const SIZE outer = outerSizeAt(form, form.dpi);
    SetWindowPos(form.hwnd, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps, or a frame the estimate did not know, is measured and made up for.
    RECT client;
    GetClientRect(form.hwnd, &client);
    const int dx = wanted.cx - (client.right - client.left);
    const int dy = wanted.cy - (client.bottom - client.top);
    if (dx || dy)
        resizeBy(form.hwnd, dx, dy);
}

// The place is measured on the primary screen, whose top-left corner is the screen's origin.
void takeDpiOfScreenPlace(NativeForm& form)
{
    const UINT dpi = dpiAtPoint(POINT{0, 0});
    if (dpi != form.dpi)
        applyDpi(form, dpi);
}

void placeForShowing(NativeForm& form, const std::optional<TwipsPoint>& clientPlace)
{
    const SIZE client = clientPixels(form, form.dpi);
    POINT corner{0, 0};
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (clientPlace)
        corner = POINT{devicePixels(clientPlace->left, form.dpi), devicePixels(clientPlace->top, form.dpi)};
    else
        flags |= SWP_NOMOVE;
    const RECT outer = windowRectForClient(RECT{corner.x, corner.y, corner.x + client.cx, corner.y + client.cy},
                                           FormStyle, FormExStyle, form.menuBar != nullptr, form.dpi);
    SetWindowPos(form.hwnd, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, flags);
    // A menu bar that wraps, or a frame the estimate did not know, is measured and made up for.
    RECT placed;
    GetClientRect(form.hwnd, &placed);
    const int dx = client.cx - (placed.right - placed.left);
    const int dy = client.cy - (placed.bottom - placed.top);
    if (!dx && !dy)
        return;
    resizeBy(form.hwnd, dx, dy);
    if (clientPlace)
        moveClientToScreenPlace(form, *clientPlace);
}

void moveClientToScreenPlace(NativeForm& form, TwipsPoint clientPlace)
{
    // The place is measured on the primary screen, whose top-left corner is the screen's origin.
    const UINT dpi = dpiAtPoint(POINT{0, 0});
    if (dpi != form.dpi) {
        applyDpi(form, dpi);
        fitClientArea(form);
    }
    const POINT wanted{devicePixels(clientPlace.left, dpi), devicePixels(clientPlace.top, dpi)};
    RECT outer;
    GetWindowRect(form.hwnd, &outer);
    POINT clientCorner{0, 0};
    ClientToScreen(form.hwnd, &clientCorner);
    SetWindowPos(form.hwnd, nullptr, wanted.x - (clientCorner.x - outer.left), wanted.y - (clientCorner.y - outer.top),
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system is asked where it would put a new window of this size: a window is made there and
// destroyed at once. The form's own window, its controls and its menu bar stay as they are, so
// that nothing that remembers its parent is left talking to a destroyed window.
void placeAsNewWindow(NativeForm& form)
{
    RECT outer;
    GetWindowRect(form.hwnd, &outer);
    HWND probe = CreateWindowExW(FormExStyle, formClass(), L"", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                 outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, programModule(),
                                 nullptr);
    WINDOWPLACEMENT fresh{};
    fresh.length = sizeof fresh;
    const bool asked = probe && GetWindowPlacement(probe, &fresh);
    if (probe)
        DestroyWindow(probe);
    if (!asked)
        return;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(form.hwnd, &placement);
    placement.flags = 0;
    placement.rcNormalPosition = fresh.rcNormalPosition;
    // Closed while minimised, it comes back restored, as a new window would; else it stays hidden.
    placement.showCmd = IsIconic(form.hwnd) ? SW_RESTORE : SW_HIDE;
    SetWindowPlacement(form.hwnd, &placement);
    // As in a new window, the focus starts at the first control again.
    form.focusToRestore = nullptr;
}

void applyDpi(NativeForm& form, UINT dpi)
{
    form.dpi = dpi;
    for (NativeControl* control : form.controls) {
        if (control->drawn) {
            placeDrawn(*control, false);
            continue;
        }
        control->font.remake(control->hwnd, dpi);
        if (control->placed && form.childrenLaidOut) {
            const RECT pixels = devicePixels(control->place, dpi);
            MoveWindow(control->hwnd, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top,
                       FALSE);
        }
        if (control->view)
            control->view->dpiChanged();
    }
    // Before its first show the window has no icons yet: they are loaded as it is shown.
    if (form.childrenLaidOut)
        applyIcons(form);
    repaintWhenShown(form.hwnd);
}

void applyIcons(NativeForm& form)
{
    if (form.iconName.empty())
        return;
    const std::wstring id = resourceId(form.iconName);
    auto load = [&](int widthMetric, int heightMetric) {
        return gdi::icon(id.c_str(), systemMetric(widthMetric, form.dpi), systemMetric(heightMetric, form.dpi));
    };
    HICON big = load(SM_CXICON, SM_CYICON);
    HICON smallIcon = load(SM_CXSMICON, SM_CYSMICON);
    // The small one first: a big icon on a window with no small one is scaled down into one, which
    // under wine costs more than both icons together, only to be thrown away at once.
    SendMessageW(form.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    SendMessageW(form.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    gdi::release(form.bigIcon);
    gdi::release(form.smallIcon);
    form.bigIcon = big;
    form.smallIcon = smallIcon;
}

} // namespace platform
