// The start-up baseline: a plain Win32 window with the game's title, client size, menu bar, five
// push buttons and six labels at the game's pixel places in the game's fonts (BareLayout.h): what
// any window of this kind costs to start. It links the game's forms layer only for its font lookup,
// and with it the same manifest, so that its buttons are the same common controls as the game's.
#include "Bench.h"
#include "BareLayout.h"
#include "Fonts.h"
#include "Win32Support.h"

#include <commctrl.h>

#include <list>

namespace {

constexpr COLORREF LightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr UINT ScreenDpi = USER_DEFAULT_SCREEN_DPI;
// The game's own window style: a fixed frame with a caption, a system menu and a minimise box.
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

int pixels(int twips)
{
    return platform::devicePixels(twips, ScreenDpi);
}

HMENU popup(std::initializer_list<const wchar_t*> items, UINT checked = 0)
{
    HMENU menu = CreatePopupMenu();
    UINT index = 0;
    for (const wchar_t* item : items)
        AppendMenuW(menu, MF_STRING | (++index == checked ? MF_CHECKED : 0), 0, item);
    return menu;
}

// The game's menu bar as its window shows it after loading, the middle speed checked.
HMENU makeMenuBar()
{
    HMENU file = popup({L"スコア表示"});
    AppendMenuW(file, MF_POPUP | MF_STRING, UINT_PTR(popup({L"おそい", L"ふつう", L"はやい"}, 2)), L"はやさ");
    AppendMenuW(file, MF_STRING, 0, L"色のせってい");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, 0, L"終了");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP | MF_STRING, UINT_PTR(file), L"(ファイル)");
    AppendMenuW(bar, MF_POPUP | MF_STRING, UINT_PTR(popup({L"あそびかた", L"バージョン情報"})), L"(ヘルプ)");
    return bar;
}

HWND makeWindow()
{
    using namespace bench::bare;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(LightGrey);
    windowClass.lpszClassName = L"BenchBareWindow";
    RegisterClassExW(&windowClass);
    RECT outer{0, 0, pixels(ClientWidth), pixels(ClientHeight)};
    AdjustWindowRectEx(&outer, WindowStyle, TRUE, 0);
    return CreateWindowExW(0, windowClass.lpszClassName, L"今日の調子は？", WindowStyle, pixels(ScreenLeft) + outer.left,
                           pixels(ScreenTop) + outer.top, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                           makeMenuBar(), GetModuleHandleW(nullptr), nullptr);
}

void addControl(HWND window, const wchar_t* className, DWORD style, const bench::bare::Control& row)
{
    HWND control = CreateWindowExW(0, className, platform::toWide(row.caption).c_str(), WS_CHILD | WS_VISIBLE | style,
                                   pixels(row.place.left), pixels(row.place.top), pixels(row.place.width),
                                   pixels(row.place.height), window, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The same font as the game's controls get, made by the forms layer.
    static std::list<platform::ControlFont> fonts;
    fonts.emplace_back().set(row.font, control, ScreenDpi);
}

} // namespace

int main()
{
    const bench::Clock::time_point sinceMain = bench::Clock::now();
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HWND window = makeWindow();
    for (const bench::bare::Control& row : bench::bare::Buttons)
        addControl(window, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, row);
    for (const bench::bare::Control& row : bench::bare::Labels)
        addControl(window, L"STATIC", SS_LEFT | SS_NOPREFIX, row);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    const int exitCode = bench::reportFirstFrame(sinceMain, bench::runUntilFirstFrame());
    DestroyWindow(window);  // as the game's form does at its end
    return exitCode;
}
