// Forms as the system sees them: the close box, a closed window shown again where the system puts
// new windows and loaded again, a minimised window brought back, the shown windows counted, and
// the end of the program: every window gone and the process out with code 0; and the windows of
// controls that are gone.
#include "Application.h"
#include "CommandButton.h"
#include "Form2.h"
#include "Label.h"
#include "GameTestSupport.h"
#include "Win32TestSupport.h"

#include <algorithm>
#include "Doctest.h"
#include <memory>
#include <vector>

namespace {

// The close box as the title bar reports a click on it, through the window's queue.
void clickCloseBox(HWND window)
{
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    wintest::settle(50);
}

BOOL CALLBACK collectChild(HWND child, LPARAM found)
{
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
    return TRUE;
}

std::vector<HWND> childWindows(HWND window)
{
    std::vector<HWND> found;
    EnumChildWindows(window, collectChild, reinterpret_cast<LPARAM>(&found));
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST_CASE("a gone control's window goes as the loop next runs, or with its form's window before that")
{
    auto form = std::make_unique<platform::Form>("消える窓", 3000, 2000);
    auto label = std::make_unique<platform::Label>(*form);
    auto button = std::make_unique<platform::CommandButton>(*form);
    form->Show();
    const HWND window = platform::windowOf(*form);
    const HWND labelWindow = platform::windowOf(*label);
    const HWND buttonWindow = platform::windowOf(*button);
    std::vector<HWND> both{labelWindow, buttonWindow};
    std::sort(both.begin(), both.end());
    REQUIRE(childWindows(window) == both);

    button.reset();
    platform::processEventsFor(0);
    CHECK_FALSE(IsWindow(buttonWindow));
    CHECK(childWindows(window) == std::vector<HWND>{labelWindow});

    // Gone with no turn of the loop between: the form's window takes the label's along.
    label.reset();
    form.reset();
    CHECK_FALSE(IsWindow(labelWindow));
    CHECK_FALSE(IsWindow(window));
    platform::processEventsFor(0);
}

TEST_CASE("the game window's close box ends the game")
{
    wintest::ShownGame shown;
    testing::EndRecorder end;
    clickCloseBox(platform::windowOf(shown.game));
    CHECK(end.count == 1);
    CHECK_FALSE(shown.game.isShown());
    CHECK(platform::shownWindowCount("今日の調子は？") == 0);
}

TEST_CASE("a help window closed by its close box comes back loaded again, where the system puts a new window")
{
    wintest::ShownGame shown;
    testing::EndRecorder end;
    shown.game.gamehelp.click();
    Form2& help = *shown.game.helpWindow();
    HWND first = platform::windowOf(help);
    CHECK(platform::shownWindowCount("あそびかた") == 1);
    SetWindowPos(first, nullptr, 640, 480, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    help.RichTextBox1.setText("変えた");
    clickCloseBox(first);
    CHECK_FALSE(help.isShown());
    CHECK_FALSE(help.isLoaded());
    CHECK(platform::shownWindowCount("あそびかた") == 0);
    CHECK(end.count == 0);
    CHECK(shown.game.isShown());

    shown.game.gamehelp.click();
    wintest::settle(50);
    // The same window with the same children: none of them is left with a destroyed parent.
    HWND second = platform::windowOf(help);
    CHECK(second == first);
    CHECK(help.isShown());
    CHECK(GetForegroundWindow() == second);
    CHECK(platform::shownWindowCount("あそびかた") == 1);
    CHECK(wintest::textOf(second) == "あそびかた");
    CHECK(wintest::placeOf(second).left != 640);
    // Load ran again, into the box that stayed in the window.
    CHECK(GetParent(platform::windowOf(help.RichTextBox1)) == second);
    CHECK(help.RichTextBox1.Text().rfind("遊びかた\r\n", 0) == 0);
    const RECT client = wintest::clientOnScreen(second);
    CHECK(client.right - client.left == 439);
    CHECK(client.bottom - client.top == 378);
    CHECK(SendMessageW(second, WM_GETICON, ICON_SMALL, 0) != 0);
}

TEST_CASE("the game window shown again after a close keeps its place, menu bar, controls and their stacking")
{
    wintest::ShownGame shown;
    testing::EndRecorder end;
    HWND first = platform::windowOf(shown.game);
    HMENU bar = GetMenu(first);
    clickCloseBox(first);
    REQUIRE(end.count == 1);
    // The game's Load walks pos1 from 0, as at start-up; a second Load would walk on past the
    // four symbols, so the walk starts again here.
    shown.game.pos1 = 0;
    shown.game.Show();
    wintest::settle();
    HWND second = platform::windowOf(shown.game);
    CHECK(second == first);
    CHECK(IsWindowVisible(second));
    CHECK(GetMenu(second) == bar);
    const RECT client = wintest::clientOnScreen(second);
    CHECK(wintest::describe(client) == wintest::describe(RECT{125, 109, 125 + 456, 109 + 466}));
    // The drawn controls are the new window's, read by a screen reader there and stacked as before.
    CHECK(wintest::formWindowOf(shown.game.Image1[0]) == second);
    const wintest::ScreenReader form(second);
    CHECK(form.name(wintest::childIdOf(shown.game.Image1[0])).rfind("リール1 下の段: ", 0) == 0);
    const RECT cellOnScreen = form.location(wintest::childIdOf(shown.game.Image1[0]));
    CHECK(wintest::describe(cellOnScreen) == wintest::describe(RECT{125 + 32, 109 + 224, 125 + 32 + 129, 109 + 224 + 65}));
    CHECK(GetWindow(second, GW_CHILD) == platform::windowOf(shown.game.Command5));
    CHECK(GetWindow(GetWindow(second, GW_CHILD), GW_HWNDLAST) == platform::windowOf(shown.game.Label2));
    CHECK(shown.game.native().drawOrder.front() == &shown.game.Image2[0].native());
    CHECK(shown.game.native().drawOrder.back() == &shown.game.Shape1[8].native());
    CHECK(shown.game.Label4.Caption() == "20");
}

TEST_CASE("a help window closed while minimised comes back restored, in front, where the system puts a new window")
{
    wintest::ShownGame shown;
    shown.game.gamehelp.click();
    HWND help = platform::windowOf(*shown.game.helpWindow());
    SetWindowPos(help, nullptr, 640, 480, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(help, SW_MINIMIZE);
    wintest::settle(50);
    REQUIRE(IsIconic(help));
    clickCloseBox(help);
    REQUIRE_FALSE(shown.game.helpWindow()->isShown());
    SetForegroundWindow(platform::windowOf(shown.game));
    wintest::settle(50);

    shown.game.gamehelp.click();
    wintest::settle(50);
    CHECK_FALSE(IsIconic(help));
    CHECK(IsWindowVisible(help));
    CHECK(GetForegroundWindow() == help);
    CHECK(wintest::placeOf(help).left != 640);
    const RECT client = wintest::clientOnScreen(help);
    CHECK(client.right - client.left == 439);
    CHECK(client.bottom - client.top == 378);
}

TEST_CASE("Show on a minimised window restores it and brings it to the front")
{
    wintest::ShownGame shown;
    shown.game.gamehelp.click();
    HWND help = platform::windowOf(*shown.game.helpWindow());
    ShowWindow(help, SW_MINIMIZE);
    wintest::settle(50);
    REQUIRE(IsIconic(help));
    SetForegroundWindow(platform::windowOf(shown.game));
    wintest::settle(50);
    shown.game.gamehelp.click();
    wintest::settle(50);
    CHECK_FALSE(IsIconic(help));
    CHECK(IsWindowVisible(help));
    CHECK(GetForegroundWindow() == help);
}

TEST_CASE("the end command hides every window and the process leaves with code 0")
{
    wintest::Probe probe(L"end_at_once_probe.exe");
    REQUIRE(probe.started());
    CHECK(probe.waitForEnd(30000));
    CHECK(probe.exitCode() == 0);
}
