#include "FormWindow.h"

#include "Accessible.h"
#include "ControlWindows.h"
#include "Dpi.h"
#include "DrawnControls.h"
#include "Focus.h"
#include "GdiObjects.h"
#include "MenuCommands.h"
#include "MessageLoop.h"
#include "Win32Support.h"

#include <memory>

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

// The system runs its own loop while a menu is open or the window is dragged; the clocks go on.
std::unique_ptr<ModalBeat>& systemLoopBeat()
{
    static std::unique_ptr<ModalBeat> beat;
    return beat;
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

void followDpiChange(NativeForm& form, UINT dpi, const RECT& suggested)
{
    SetWindowPos(form.hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    applyDpi(form, dpi);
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
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            rememberFocus(form);
        else if (!HIWORD(wParam))
            restoreFocus(form);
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
    case WM_DPICHANGED:
        followDpiChange(form, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ENTERMENULOOP:
    case WM_ENTERSIZEMOVE:
        systemLoopBeat() = std::make_unique<ModalBeat>();
        break;
    case WM_EXITMENULOOP:
    case WM_EXITSIZEMOVE:
        systemLoopBeat().reset();
        break;
    case WM_SYSCOLORCHANGE:
        for (NativeControl* control : form.controls)
            if (control->hwnd)
                SendMessageW(control->hwnd, WM_SYSCOLORCHANGE, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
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
    // While it is being made, and once a new window has taken its place, a window is only a window.
    if (!form || form->hwnd != window)
        return DefWindowProcW(window, message, wParam, lParam);
    return handleFormMessage(*form, message, wParam, lParam);
}

const wchar_t* formClass()
{
    static const wchar_t* const name = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        // A device context of its own: the cells are drawn through it on every tick, and a
        // shared one would be made ready again each time.
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = formProcedure;
        windowClass.hInstance = programModule();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = FormClass;
        RegisterClassExW(&windowClass);
        return FormClass;
    }();
    return name;
}

SIZE clientPixels(const NativeForm& form)
{
    return SIZE{devicePixels(form.clientWidthTwips, form.dpi), devicePixels(form.clientHeightTwips, form.dpi)};
}

void resizeBy(HWND window, int dx, int dy)
{
    RECT outer;
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Children from the bottom of the stack up: each one moved over lands on top, so the order holds.
void moveChildren(HWND from, HWND to)
{
    HWND child = GetWindow(from, GW_CHILD);
    child = child ? GetWindow(child, GW_HWNDLAST) : nullptr;
    while (child) {
        HWND above = GetWindow(child, GW_HWNDPREV);
        SetParent(child, to);
        child = above;
    }
}

} // namespace

NativeForm* formOfWindow(HWND window)
{
    if (!IsWindow(window) || GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(formProcedure))
        return nullptr;
    NativeForm* form = formOf(window);
    return form && form->hwnd == window ? form : nullptr;
}

HWND makeFormWindow(NativeForm& form)
{
    const SIZE client = clientPixels(form);
    const RECT outer = windowRectForClient(RECT{0, 0, client.cx, client.cy}, FormStyle, FormExStyle,
                                           form.menuBar != nullptr, form.dpi);
    return CreateWindowExW(FormExStyle, formClass(), form.caption.c_str(), FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, programModule(),
                           &form);
}

void fitClientArea(NativeForm& form)
{
    const SIZE wanted = clientPixels(form);
    const RECT outer = windowRectForClient(RECT{0, 0, wanted.cx, wanted.cy}, FormStyle, FormExStyle,
                                           form.menuBar != nullptr, form.dpi);
    SetWindowPos(form.hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps, or a frame the estimate did not know, is measured and made up for.
    RECT client;
    GetClientRect(form.hwnd, &client);
    const int dx = wanted.cx - (client.right - client.left);
    const int dy = wanted.cy - (client.bottom - client.top);
    if (dx || dy)
        resizeBy(form.hwnd, dx, dy);
}

void moveClientToScreenPlace(NativeForm& form)
{
    // The place is measured on the primary screen, whose top-left corner is the screen's origin.
    const UINT dpi = dpiAtPoint(POINT{0, 0});
    if (dpi != form.dpi)
        applyDpi(form, dpi);
    const POINT wanted{devicePixels(form.screenLeftTwips, dpi), devicePixels(form.screenTopTwips, dpi)};
    RECT outer;
    GetWindowRect(form.hwnd, &outer);
    POINT clientCorner{0, 0};
    ClientToScreen(form.hwnd, &clientCorner);
    SetWindowPos(form.hwnd, nullptr, wanted.x - (clientCorner.x - outer.left), wanted.y - (clientCorner.y - outer.top),
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void renewFormWindow(NativeForm& form)
{
    HWND old = form.hwnd;
    form.hwnd = nullptr;
    HWND fresh = makeFormWindow(form);
    moveChildren(old, fresh);
    if (form.menuBar) {
        // A window destroys its menu bar with it; this one stays with the form.
        SetMenu(old, nullptr);
        SetMenu(fresh, form.menuBar);
    }
    form.hwnd = fresh;
    const UINT dpi = dpiOfWindow(fresh);
    if (dpi != form.dpi)
        applyDpi(form, dpi);
    applyIcons(form);
    fitClientArea(form);
    DestroyWindow(old);
}

void applyDpi(NativeForm& form, UINT dpi)
{
    form.dpi = dpi;
    for (NativeControl* control : form.controls) {
        if (!control->hwnd) {
            placeDrawn(*control, false);
            continue;
        }
        control->font.remake(control->hwnd, dpi);
        if (control->placed) {
            const RECT pixels = devicePixels(control->place, dpi);
            MoveWindow(control->hwnd, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top,
                       FALSE);
        }
        if (control->view)
            control->view->dpiChanged();
    }
    applyIcons(form);
    fitClientArea(form);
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
    SendMessageW(form.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(form.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    gdi::release(form.bigIcon);
    gdi::release(form.smallIcon);
    form.bigIcon = big;
    form.smallIcon = smallIcon;
}

} // namespace platform
