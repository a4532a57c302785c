#include "BareWindow.h"

#include "Fonts.h"
#include "Units.h"
#include "Win32Support.h"

#include <commctrl.h>

namespace bench {

using platform::FontSpec;
using platform::TwipsRect;

struct ControlRow {
    const wchar_t* caption;
    TwipsRect place;
    FontSpec font;
};

namespace {

// The game's client area and where it sits on the screen, in twips.
constexpr int ClientWidth = 6840;
constexpr int ClientHeight = 6990;
constexpr int ScreenLeft = 1875;
constexpr int ScreenTop = 1635;
constexpr COLORREF LightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr UINT ScreenDpi = USER_DEFAULT_SCREEN_DPI;
// The game's own window style: a fixed frame with a caption, a system menu and a minimise box.
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

constexpr bool Bold = true;
constexpr bool Italic = true;

// The game's buttons and labels as its window shows them after loading.
const ControlRow Buttons[] = {
    {L"START!!", {480, 5280, 1575, 1095}, {14.25, Bold, Italic}},
    {L"STOP!", {480, 4440, 1935, 735}, {14.25, Bold, Italic}},
    {L"STOP!", {2520, 4440, 1815, 735}, {14.25, Bold, Italic}},
    {L"STOP!", {4440, 4440, 1815, 735}, {14.25, Bold, Italic}},
    {L"BET !!", {3480, 5760, 1575, 495}, {11.25, Bold, !Italic}},
};

const ControlRow Labels[] = {
    {L"←さぁ、はじめよう。", {2160, 6360, 2655, 375}, {12, Bold, !Italic}},
    {L"", {960, 1080, 2985, 315}, {15.75, Bold, !Italic}},
    {L"Label3", {0, 480, 3495, 615}, {14.25, Bold, !Italic}},
    {L"20", {2280, 5880, 1215, 375}, {18, Bold, !Italic}},
    {L"0", {5280, 5760, 1455, 495}, {18, Bold, !Italic}},
    {L"手持ち↓↓", {2280, 5520, 1215, 375}, {9.75, Bold, !Italic}},
};

int pixels(int twips)
{
    return platform::devicePixels(twips, ScreenDpi);
}

// The same font as the game asks for: its Japanese face, at the size, weight and slant given.
HFONT makeFont(const FontSpec& wanted)
{
    LOGFONTW font{};
    font.lfHeight = -platform::fontPixelHeight(wanted.points, ScreenDpi);
    font.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = wanted.italic;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    platform::japaneseFontFace().copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

// The game's menu bar as its window shows it after loading, the middle speed checked.
HMENU makeMenuBar()
{
    HMENU speeds = CreatePopupMenu();
    AppendMenuW(speeds, MF_STRING, 0, L"おそい");
    AppendMenuW(speeds, MF_STRING | MF_CHECKED, 0, L"ふつう");
    AppendMenuW(speeds, MF_STRING, 0, L"はやい");
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 0, L"スコア表示");
    AppendMenuW(file, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(speeds), L"はやさ");
    AppendMenuW(file, MF_STRING, 0, L"色のせってい");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, 0, L"終了");
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 0, L"あそびかた");
    AppendMenuW(help, MF_STRING, 0, L"バージョン情報");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(file), L"(ファイル)");
    AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(help), L"(ヘルプ)");
    return bar;
}

const wchar_t* registerClass(HBRUSH background)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = L"BenchBareWindow";
    RegisterClassExW(&windowClass);
    return windowClass.lpszClassName;
}

} // namespace

BareWindow::BareWindow() : background_(CreateSolidBrush(LightGrey))
{
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RECT outer{0, 0, pixels(ClientWidth), pixels(ClientHeight)};
    AdjustWindowRectEx(&outer, WindowStyle, TRUE, 0);
    window_ = CreateWindowExW(0, registerClass(background_), L"今日の調子は？", WindowStyle,
                              pixels(ScreenLeft) + outer.left, pixels(ScreenTop) + outer.top, outer.right - outer.left,
                              outer.bottom - outer.top, nullptr, makeMenuBar(), GetModuleHandleW(nullptr), nullptr);
    for (const ControlRow& row : Buttons)
        addControl(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, row);
    for (const ControlRow& row : Labels)
        addControl(L"STATIC", SS_LEFT | SS_NOPREFIX, row);
}

BareWindow::~BareWindow()
{
    DestroyWindow(window_);
    for (HFONT font : fonts_)
        DeleteObject(font);
    DeleteObject(background_);
}

void BareWindow::addControl(const wchar_t* className, DWORD style, const ControlRow& row)
{
    HWND control = CreateWindowExW(0, className, row.caption, WS_CHILD | WS_VISIBLE | style, pixels(row.place.left),
                                   pixels(row.place.top), pixels(row.place.width), pixels(row.place.height), window_,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    fonts_.push_back(makeFont(row.font));
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.back()), FALSE);
}

void BareWindow::show()
{
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
}

} // namespace bench
