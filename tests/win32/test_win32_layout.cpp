// The game window as the system has it: size and place, every control's rectangle and kind, the
// stacking order, fonts, colours and the menu bar, all read back from the real windows.
#include "Dpi.h"
#include "Fonts.h"
#include "FontFamilies.h"
#include "Form2.h"
#include "GameTestSupport.h"
#include "Win32TestSupport.h"

#include "Doctest.h"
#include <richedit.h>

#include <functional>
#include <map>

using wintest::placeOf;
using wintest::textOf;

namespace {

using Accessor = std::function<platform::Control&(Form1&)>;

struct Placed {
    std::string name;
    Accessor control;
    platform::TwipsRect twips;
    bool visible;
    const wchar_t* windowClass;  // null: drawn by the form, with no window of its own
};

template <typename T> Accessor member(T Form1::*control)
{
    return [=](Form1& f) -> platform::Control& { return f.*control; };
}

Accessor element(std::array<platform::Image, 3> Form1::*reel, int index)
{
    return [=](Form1& f) -> platform::Control& { return (f.*reel)[std::size_t(index)]; };
}

// The layout as the game's tables give it, in twips.
std::vector<Placed> layoutTable()
{
    const wchar_t* const Button = L"Button";
    const wchar_t* const Static = L"Static";
    const wchar_t* const Picture = nullptr;
    const wchar_t* const Lamp = nullptr;
    std::vector<Placed> table = {
        {"Command1", member(&Form1::Command1), {480, 5280, 1575, 1095}, true, Button},
        {"Command2", member(&Form1::Command2), {480, 4440, 1935, 735}, true, Button},
        {"Command3", member(&Form1::Command3), {2520, 4440, 1815, 735}, true, Button},
        {"Command4", member(&Form1::Command4), {4440, 4440, 1815, 735}, true, Button},
        {"Command5", member(&Form1::Command5), {3480, 5760, 1575, 495}, true, Button},
        {"Label1", member(&Form1::Label1), {2160, 6360, 2655, 375}, true, Static},
        {"Label3", member(&Form1::Label3), {0, 480, 3495, 615}, false, Static},
        {"Label4", member(&Form1::Label4), {2280, 5880, 1215, 375}, true, Static},
        {"Label5", member(&Form1::Label5), {5280, 5760, 1455, 495}, true, Static},
        {"Label6", member(&Form1::Label6), {2280, 5520, 1215, 375}, true, Static},
        {"Image1(2)", element(&Form1::Image1, 2), {480, 1440, 1935, 975}, true, Picture},
        {"Image1(1)", element(&Form1::Image1, 1), {480, 2400, 1935, 975}, true, Picture},
        {"Image1(0)", element(&Form1::Image1, 0), {480, 3360, 1935, 975}, true, Picture},
        {"Image3(0)", element(&Form1::Image3, 0), {2520, 1440, 1815, 975}, true, Picture},
        {"Image3(2)", element(&Form1::Image3, 2), {2520, 2400, 1815, 975}, true, Picture},
        {"Image3(1)", element(&Form1::Image3, 1), {2520, 3360, 1815, 975}, true, Picture},
        {"Image4(0)", element(&Form1::Image4, 0), {4440, 1440, 1815, 975}, true, Picture},
        {"Image4(1)", element(&Form1::Image4, 1), {4440, 2400, 1815, 975}, true, Picture},
        {"Image4(2)", element(&Form1::Image4, 2), {4440, 3360, 1815, 975}, true, Picture},
    };
    const int holderLefts[4] = {2160, 2880, 3600, 4320};
    for (int s = 0; s < 4; ++s)
        table.push_back({"Image2(" + std::to_string(s) + ")",
                         [s](Form1& f) -> platform::Control& { return f.Image2[std::size_t(s)]; },
                         {holderLefts[s], 0, 600, 480}, false, Picture});
    const int lampLefts[3] = {1320, 3360, 5280};
    const int lampTops[3] = {1800, 2760, 3600};
    for (int i = 0; i < 9; ++i)
        table.push_back({"Shape1(" + std::to_string(i) + ")",
                         [i](Form1& f) -> platform::Control& { return f.Shape1[std::size_t(i)]; },
                         {lampLefts[i % 3], lampTops[i / 3], 255, 375}, false, Lamp});
    return table;
}

// At 96 DPI, as the tests run: 15 twips a pixel.
RECT pixelsAt96(const platform::TwipsRect& t)
{
    return RECT{t.left / 15, t.top / 15, (t.left + t.width) / 15, (t.top + t.height) / 15};
}

LOGFONTW fontOf(HWND window)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

std::string menuText(HMENU menu, int position)
{
    wchar_t text[128] = {};
    GetMenuStringW(menu, UINT(position), text, 128, MF_BYPOSITION);
    return platform::toUtf8(text);
}

bool isChecked(const platform::MenuItem& item)
{
    return (GetMenuState(platform::ownerMenuOf(item), platform::commandIdOf(item), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

SIZE iconSize(HICON icon)
{
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return SIZE{0, 0};
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    return SIZE{mask.bmWidth, info.hbmColor ? mask.bmHeight : mask.bmHeight / 2};
}

} // namespace

TEST_CASE("the game window: caption, client size and place, frame and icon")
{
    wintest::ShownGame shown;
    HWND window = platform::windowOf(shown.game);
    REQUIRE(platform::dpiOfWindow(window) == 96);
    CHECK(textOf(window) == "今日の調子は？");
    const RECT client = wintest::clientOnScreen(window);
    CHECK(client.right - client.left == 456);
    CHECK(client.bottom - client.top == 466);
    CHECK(client.left == 125);
    CHECK(client.top == 109);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    CHECK((style & WS_CAPTION) == WS_CAPTION);
    CHECK((style & WS_SYSMENU) != 0);
    CHECK((style & WS_MINIMIZEBOX) != 0);
    CHECK((style & (WS_THICKFRAME | WS_MAXIMIZEBOX)) == 0);
    CHECK((style & WS_CLIPCHILDREN) != 0);
    CHECK(GetMenu(window) == platform::menuBarOf(shown.game));
    const SIZE big = iconSize(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0)));
    const SIZE small = iconSize(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)));
    CHECK(big.cx == GetSystemMetrics(SM_CXICON));
    CHECK(small.cx == GetSystemMetrics(SM_CXSMICON));
    CHECK(big.cx == 32);
    CHECK(small.cx == 16);
}

// A control with a window is read from its window; one the form draws, from what the form's
// client object tells a screen reader of it.
TEST_CASE("every control at its place, of its kind, shown or hidden as start-up leaves it")
{
    wintest::ShownGame shown;
    HWND form = platform::windowOf(shown.game);
    const wintest::ScreenReader formObject(form);
    for (const Placed& row : layoutTable()) {
        CAPTURE(row.name);
        const platform::Control& control = row.control(shown.game);
        CHECK(wintest::describe(placeOf(control)) == wintest::describe(pixelsAt96(row.twips)));
        CHECK(control.Visible() == row.visible);
        HWND window = platform::windowOf(control);
        if (!row.windowClass) {
            CHECK(window == nullptr);
            CHECK(wintest::formWindowOf(control) == form);
            const long child = wintest::childIdOf(control);
            CHECK(((formObject.state(child) & STATE_SYSTEM_INVISIBLE) == 0) == row.visible);
            CHECK(formObject.role(child) == ROLE_SYSTEM_GRAPHIC);
            continue;
        }
        CHECK(GetParent(window) == form);
        CHECK((IsWindowVisible(window) != FALSE) == row.visible);
        CHECK(_wcsicmp(wintest::classOf(window).c_str(), row.windowClass) == 0);
        CHECK((GetWindowLongPtrW(window, GWL_STYLE) & WS_CLIPSIBLINGS) != 0);
    }
    // The form's own painting leaves its child windows alone.
    CHECK((GetWindowLongPtrW(form, GWL_STYLE) & WS_CLIPCHILDREN) != 0);
}

TEST_CASE("the result label grows to the right on one line, its corner fixed")
{
    wintest::ShownGame shown;
    HWND result = platform::windowOf(shown.game.Label2);
    CHECK((GetWindowLongPtrW(result, GWL_STYLE) & SS_TYPEMASK) == SS_LEFTNOWORDWRAP);
    shown.game.Label2.setCaption("ひだりななめOK　得点BET*3=9");
    const RECT shortText = placeOf(result);
    shown.game.Label2.setCaption("ひだりななめOK　得点BET*3=9 ひだりななめOK　得点BET*3=9");
    const RECT longText = placeOf(result);
    CHECK(shortText.left == 64);
    CHECK(shortText.top == 72);
    CHECK(longText.left == 64);
    CHECK(longText.top == 72);
    CHECK(longText.right - longText.left > shortText.right - shortText.left + 100);
    CHECK(longText.bottom - longText.top == shortText.bottom - shortText.top);
    // One line of its 15.75-point font: 21 pixels of character height plus the line's leading.
    CHECK(longText.bottom - longText.top >= 21);
    CHECK(longText.bottom - longText.top < 2 * 21);
}

// Counts the WM_ERASEBKGND messages sent to the windows of this thread while it lives.
class EraseCount {
public:
    EraseCount() : hook_(SetWindowsHookExW(WH_CALLWNDPROC, &EraseCount::seen, nullptr, GetCurrentThreadId()))
    {
        erases_ = 0;
    }
    ~EraseCount() { UnhookWindowsHookEx(hook_); }
    EraseCount(const EraseCount&) = delete;
    EraseCount& operator=(const EraseCount&) = delete;

    bool hooked() const { return hook_ != nullptr; }
    int erases() const { return erases_; }

private:
    static LRESULT CALLBACK seen(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_ERASEBKGND)
            ++erases_;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline int erases_ = 0;
    HHOOK hook_;
};

// Erased there and then, the system would erase every window still waiting for its paint as well:
// the resize leaves it to the next paint, which erases what it paints.
TEST_CASE("the result label fitting a new caption erases nothing until the next paint")
{
    wintest::ShownGame shown;
    shown.game.Label2.setVisible(true);
    shown.game.Label2.setCaption("ひだりななめOK");
    wintest::settle();
    EraseCount count;
    REQUIRE(count.hooked());
    shown.game.Label2.setCaption("ひだりななめOK　得点BET*3=9 ひだりななめOK　得点BET*3=9");
    CHECK(count.erases() == 0);
    // The paint comes as the loop next runs; it erases.
    for (int waited = 0; waited < 10000 && count.erases() == 0; waited += 20)
        wintest::settle(20);
    CHECK(count.erases() > 0);
}

TEST_CASE("buttons: captions, fonts and states, and none of them the default")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    struct Row {
        platform::CommandButton* button;
        const char* caption;
        LONG pixelHeight;  // 14.25 and 11.25 points at 96 DPI
        bool italic;
        bool enabled;
    } rows[] = {
        {&f.Command1, "START!!", 19, true, true}, {&f.Command2, "STOP!", 19, true, false},
        {&f.Command3, "STOP!", 19, true, false},  {&f.Command4, "STOP!", 19, true, false},
        {&f.Command5, "BET !!", 15, false, true},
    };
    for (const Row& row : rows) {
        CAPTURE(row.caption);
        HWND button = platform::windowOf(*row.button);
        CHECK(textOf(button) == row.caption);
        CHECK((GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON);
        CHECK((SendMessageW(button, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) == 0);
        CHECK((IsWindowEnabled(button) != FALSE) == row.enabled);
        const LOGFONTW font = fontOf(button);
        CHECK(font.lfHeight == -row.pixelHeight);
        CHECK(font.lfWeight == FW_BOLD);
        CHECK((font.lfItalic != 0) == row.italic);
        CHECK(font.lfCharSet == SHIFTJIS_CHARSET);
        CHECK(std::wstring(font.lfFaceName) == platform::japaneseFontFace());
    }
}

TEST_CASE("labels: opaque in the button face colour with button text, Label2 black; sizes of their fonts")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    HWND window = platform::windowOf(f);
    HDC dc = CreateCompatibleDC(nullptr);
    struct Row {
        platform::Label* label;
        const char* name;
        COLORREF text;
        LONG pixelHeight;
        LONG_PTR wrapping;
    } rows[] = {
        {&f.Label1, "Label1", GetSysColor(COLOR_BTNTEXT), 16, SS_LEFT},
        {&f.Label2, "Label2", RGB(0, 0, 0), 21, SS_LEFTNOWORDWRAP},
        {&f.Label3, "Label3", GetSysColor(COLOR_BTNTEXT), 19, SS_LEFT},
        {&f.Label4, "Label4", GetSysColor(COLOR_BTNTEXT), 24, SS_LEFT},
        {&f.Label5, "Label5", GetSysColor(COLOR_BTNTEXT), 24, SS_LEFT},
        {&f.Label6, "Label6", GetSysColor(COLOR_BTNTEXT), 13, SS_LEFT},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        HWND label = platform::windowOf(*row.label);
        SetTextColor(dc, RGB(1, 2, 3));
        SetBkColor(dc, RGB(4, 5, 6));
        const auto brush = SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                        reinterpret_cast<LPARAM>(label));
        CHECK(brush != 0);
        CHECK(GetBkMode(dc) == OPAQUE);
        CHECK(GetBkColor(dc) == GetSysColor(COLOR_BTNFACE));
        CHECK(GetTextColor(dc) == row.text);
        const LONG_PTR style = GetWindowLongPtrW(label, GWL_STYLE);
        CHECK((style & SS_TYPEMASK) == row.wrapping);
        CHECK((style & SS_NOPREFIX) != 0);
        const LOGFONTW font = fontOf(label);
        CHECK(font.lfHeight == -row.pixelHeight);
        CHECK(font.lfWeight == FW_BOLD);
        CHECK(font.lfItalic == 0);
    }
    DeleteDC(dc);
    // Painted: a corner of the bet count shows the button face, not the window's grey.
    const wintest::Pixels pixels = wintest::screenPixels(window);
    const RECT bet = placeOf(platform::windowOf(f.Label5));
    CHECK(pixels.at(bet.right - 2, bet.bottom - 2) == wintest::rgbOf(GetSysColor(COLOR_BTNFACE)));
    CHECK(pixels.at(bet.right + 2, bet.bottom - 2) == 0xC0C0C0);
}

// The child windows lie in front of everything the form draws, in their own order; what the form
// draws is stacked among itself as the layout brought it forward.
TEST_CASE("the stacking order, front to back: buttons, lamps, the coin labels, cells, messages, holders")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    std::map<const platform::NativeControl*, std::string> names;
    for (const Placed& row : layoutTable())
        names[&row.control(f).native()] = row.name;
    names[&f.Label2.native()] = "Label2";
    std::map<HWND, std::string> windowNames;
    for (const auto& [native, name] : names)
        if (native->hwnd)
            windowNames[native->hwnd] = name;
    std::vector<std::string> windows;
    for (HWND child = GetWindow(platform::windowOf(f), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        windows.push_back(windowNames.count(child) ? windowNames[child] : "?");
    const std::vector<std::string> expectedWindows = {
        "Command5", "Command4", "Command3", "Command2", "Command1", "Label6", "Label5", "Label4", "Label3", "Label1", "Label2",
    };
    CHECK(windows == expectedWindows);
    std::vector<std::string> drawn;
    const std::vector<platform::NativeControl*>& backToFront = f.native().drawOrder;
    for (auto at = backToFront.rbegin(); at != backToFront.rend(); ++at)
        drawn.push_back(names.count(*at) ? names[*at] : "?");
    const std::vector<std::string> expectedDrawn = {
        "Shape1(8)", "Shape1(7)", "Shape1(6)", "Shape1(5)", "Shape1(4)", "Shape1(3)", "Shape1(2)", "Shape1(1)",
        "Shape1(0)", "Image4(2)", "Image4(1)", "Image4(0)", "Image3(2)", "Image3(1)", "Image3(0)", "Image1(2)",
        "Image1(1)", "Image1(0)", "Image2(3)", "Image2(2)", "Image2(1)", "Image2(0)",
    };
    CHECK(drawn == expectedDrawn);
}

// Drawn beneath the windows, a cell must not reach under a label that the layout puts behind the
// cells, or the label would hide part of the picture.
TEST_CASE("no label that the layout stacks behind the cells lies over one")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    f.Label2.setCaption("ひだりななめOK　得点BET*3=9");
    f.Label2.setVisible(true);
    for (platform::Label* label : {&f.Label1, &f.Label2, &f.Label3})
        for (int reel = 1; reel <= 3; ++reel)
            for (const platform::Image& cell : testing::reelCells(f, reel)) {
                const RECT labelPlace = placeOf(*label);
                const RECT cellPlace = placeOf(cell);
                RECT shared;
                CHECK_FALSE(IntersectRect(&shared, &labelPlace, &cellPlace));
            }
}

TEST_CASE("the menu bar read back from the menu: titles, commands, the submenu and the separator")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    HMENU bar = GetMenu(platform::windowOf(f));
    REQUIRE(bar != nullptr);
    REQUIRE(GetMenuItemCount(bar) == 2);
    CHECK(menuText(bar, 0) == "(ファイル)");
    CHECK(menuText(bar, 1) == "(ヘルプ)");
    HMENU file = GetSubMenu(bar, 0);
    HMENU help = GetSubMenu(bar, 1);
    CHECK(file == platform::submenuOf(f.file));
    CHECK(help == platform::submenuOf(f.help));
    REQUIRE(GetMenuItemCount(file) == 5);
    CHECK(menuText(file, 0) == "スコア表示");
    CHECK(menuText(file, 1) == "はやさ");
    CHECK(menuText(file, 2) == "色のせってい");
    CHECK((GetMenuState(file, 3, MF_BYPOSITION) & MF_SEPARATOR) != 0);
    CHECK(menuText(file, 4) == "終了");
    HMENU speed = GetSubMenu(file, 1);
    REQUIRE(speed != nullptr);
    REQUIRE(GetMenuItemCount(speed) == 3);
    CHECK(menuText(speed, 0) == "おそい");
    CHECK(menuText(speed, 1) == "ふつう");
    CHECK(menuText(speed, 2) == "はやい");
    REQUIRE(GetMenuItemCount(help) == 2);
    CHECK(menuText(help, 0) == "あそびかた");
    CHECK(menuText(help, 1) == "バージョン情報");
    CHECK(GetMenuItemID(file, 0) == platform::commandIdOf(f.score));
    CHECK(GetMenuItemID(file, 4) == platform::commandIdOf(f.fend));
    CHECK(GetMenuItemID(help, 1) == platform::commandIdOf(f.version));
}

TEST_CASE("only the chosen speed carries a check mark, in the menu the system draws")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    const platform::MenuItem* speeds[3] = {&f.osoi, &f.hutuu, &f.hayai};
    auto marks = [&] {
        std::string marked;
        for (const platform::MenuItem* item : speeds)
            marked += isChecked(*item) ? '1' : '0';
        return marked;
    };
    CHECK(marks() == "010");
    // Chosen as the system reports a menu command: WM_COMMAND to the window, through its queue.
    PostMessageW(platform::windowOf(f), WM_COMMAND, MAKEWPARAM(platform::commandIdOf(f.osoi), 0), 0);
    wintest::settle(20);
    CHECK(marks() == "100");
    CHECK(f.Timer1.Interval() == 850);
    f.hayai.click();
    CHECK(marks() == "001");
    CHECK(f.Timer3.Interval() == 70);
    f.hayai.click();
    CHECK(marks() == "001");
}

TEST_CASE("the help window: caption, client size and its read-only rich edit box")
{
    wintest::ShownGame shown;
    shown.game.gamehelp.click();
    wintest::settle(50);
    Form2& help = *shown.game.helpWindow();
    HWND window = platform::windowOf(help);
    CHECK(textOf(window) == "あそびかた");
    const RECT client = wintest::clientOnScreen(window);
    CHECK(client.right - client.left == 439);
    CHECK(client.bottom - client.top == 378);
    HWND box = platform::windowOf(help.RichTextBox1);
    CHECK(wintest::describe(placeOf(box)) == wintest::describe(RECT{8, 8, 8 + 425, 8 + 361}));
    CHECK(_wcsicmp(wintest::classOf(box).c_str(), L"RICHEDIT50W") == 0);
    CHECK((GetWindowLongPtrW(box, GWL_STYLE) & ES_READONLY) != 0);
    CHECK((SendMessageW(box, EM_GETTEXTMODE, 0, 0) & TM_PLAINTEXT) != 0);
    // The box keeps the font as its default character format, in twentieths of a point.
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    SendMessageW(box, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    CHECK(format.yHeight == 195);
    CHECK((format.dwEffects & CFE_BOLD) != 0);
    CHECK((format.dwEffects & CFE_ITALIC) == 0);
    CHECK(std::wstring(format.szFaceName) == platform::japaneseFontFace());
    CHECK(IsWindowVisible(window));
}
