// The clocks go on in the loops the system runs of its own while a person holds the mouse button:
// the help text's scroll bar dragged, the text itself dragged over, a window moved by its caption,
// a menu open. Each loop is entered as the system enters it, from the message a press gives, and
// the ticks are counted from inside it before it is let go.
#include "Application.h"
#include "Backend.h"
#include "Form2.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int ClockMs = 30;
// The hold ends at the 10th tick counted inside it, however long that takes on a loaded machine.
constexpr int TicksWhileHeld = 10;
// The hold looks at the count on a timer of the test's own, which the loop delivers as it delivers
// the clocks' beat, so a loaded machine slows both alike: 10 ticks take some 15 steps, or fewer
// when the steps come late. A loop that lets 200 steps through but not 10 ticks holds the clocks,
// and the hold ends there, so that the test fails rather than hangs.
constexpr UINT StepMs = 20;
constexpr int GiveUpSteps = 200;
constexpr UINT_PTR WatchId = 7;

// Where the press goes and what lets the loop go again.
struct Press {
    HWND target;
    UINT down;      // the message the press gives
    WPARAM where;   // its hit-test code, for a press on the frame
    POINT at;       // client coordinates, or screen ones for a press on the frame
    std::function<void()> letGo;
};

struct Watch {
    int* ticks = nullptr;
    UINT downMessage = 0;
    bool pressRunning = false;     // the press's message is still being handled: its loop runs
    bool entered = false;
    int ticksAtPress = 0;
    int steps = 0;
    bool over = false;
    bool insideAtCheck = false;
    int ticksWhileHeld = 0;
    std::function<void()> letGo;
};

Watch* watch = nullptr;

LRESULT CALLBACK watchPress(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (!watch || message != watch->downMessage)
        return DefSubclassProc(window, message, wParam, lParam);
    watch->entered = true;
    watch->pressRunning = true;
    watch->ticksAtPress = *watch->ticks;
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    watch->pressRunning = false;
    return result;
}

// Runs inside whatever loop is running, and lets go once the hold has its ticks.
void CALLBACK holdStep(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (!watch || watch->over)
        return;
    const int counted = watch->entered ? *watch->ticks - watch->ticksAtPress : 0;
    if (counted < TicksWhileHeld && ++watch->steps < GiveUpSteps)
        return;
    KillTimer(nullptr, timer);
    watch->over = true;
    watch->insideAtCheck = watch->pressRunning;
    watch->ticksWhileHeld = counted;
    watch->letGo();
}

struct Held {
    bool entered;
    bool insideAtCheck;
    int ticks;
};

Held holdAndCount(const Press& press, int& ticks)
{
    Watch watching;
    watching.ticks = &ticks;
    watching.downMessage = press.down;
    watching.letGo = press.letGo;
    watch = &watching;
    SetWindowSubclass(press.target, watchPress, WatchId, 0);
    SetTimer(nullptr, 0, StepMs, holdStep);
    PostMessageW(press.target, press.down, press.where, MAKELPARAM(press.at.x, press.at.y));
    // Until the hold is over and its loop has returned; then the release posted is handed on.
    while (!watching.over || watching.pressRunning)
        wintest::settle(10);
    wintest::settle(0);
    RemoveWindowSubclass(press.target, watchPress, WatchId);
    watch = nullptr;
    return Held{watching.entered, watching.insideAtCheck, watching.ticksWhileHeld};
}

std::string manyLines()
{
    std::string text;
    for (int line = 0; line < 80; ++line)
        text += "遊びかた " + std::to_string(line) + "\r\n";
    return text;
}

POINT screenPoint(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

} // namespace

TEST_CASE("the clocks tick while a loop of the system's own holds the thread")
{
    wintest::ShownGame shown;
    shown.game.gamehelp.click();
    Form2& help = *shown.game.helpWindow();
    help.RichTextBox1.setText(manyLines());
    HWND helpWindow = platform::windowOf(help);
    HWND text = platform::windowOf(help.RichTextBox1);
    wintest::settle(50);

    // The reels turn meanwhile, their ticks drawing the cells inside the loops; a clock of the
    // test's own counts.
    HWND gameWindow = platform::windowOf(shown.game);
    shown.game.Command5.click();
    shown.game.Command1.click();
    int ticks = 0;
    auto clock = platform::backend::makeClock([&ticks] { ++ticks; });
    clock->start(ClockMs);

    RECT client;
    GetClientRect(text, &client);
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    const POINT thumb = screenPoint(text, POINT{client.right + bar / 2, arrow + 4});
    const auto releaseOn = [](HWND window) {
        return [window] { PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(1, 1)); };
    };

    // Wine runs a loop of its own for a scroll bar, a moved window and a menu; the rich edit
    // selects and drags text with the mouse captured, inside our loop. Windows runs a drag loop
    // for selected text.
    struct Row {
        std::string name;
        bool systemLoopUnderWine;
        std::function<Press()> press;
    };
    const Row rows[] = {
        {"the scroll bar's thumb dragged", true,
         [&] { return Press{text, WM_NCLBUTTONDOWN, HTVSCROLL, thumb, releaseOn(text)}; }},
        {"the text selected by the mouse", false,
         [&] { return Press{text, WM_LBUTTONDOWN, MK_LBUTTON, POINT{10, 10}, releaseOn(text)}; }},
        {"the selected text dragged", false,
         [&] {
             SendMessageW(text, EM_SETSEL, 0, -1);
             return Press{text, WM_LBUTTONDOWN, MK_LBUTTON, POINT{20, 10}, releaseOn(text)};
         }},
        {"the help window moved by its caption", true,
         [&] {
             RECT frame;
             GetWindowRect(helpWindow, &frame);
             return Press{helpWindow, WM_NCLBUTTONDOWN, HTCAPTION, POINT{(frame.left + frame.right) / 2, frame.top + 8},
                          releaseOn(helpWindow)};
         }},
        {"the game's menu bar selected", true,
         [&] { return Press{gameWindow, WM_SYSCOMMAND, SC_KEYMENU, POINT{0, 0}, [] { EndMenu(); }}; }},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        const Held held = holdAndCount(row.press(), ticks);
        REQUIRE(held.entered);
        if (row.systemLoopUnderWine)
            CHECK(held.insideAtCheck);
        CHECK(held.ticks >= TicksWhileHeld);
    }
    CHECK(shown.game.spinning);
}
