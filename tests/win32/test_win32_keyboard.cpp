// The keyboard as on Windows: the focus on START at start-up, Tab and Shift+Tab through the tab
// order past disabled buttons, Space and Enter pressing the focused button and nothing else, and
// the focus passed on when the focused STOP goes grey. Keys go in through the system's input.
#include "GameTestSupport.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

namespace {

void keyEvent(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

void press(WORD key, bool shift = false)
{
    if (shift)
        keyEvent(VK_SHIFT, false);
    keyEvent(key, false);
    keyEvent(key, true);
    if (shift)
        keyEvent(VK_SHIFT, true);
    wintest::settle(40);
}

std::string focused(Form1& f)
{
    HWND focus = GetFocus();
    const std::pair<platform::CommandButton*, const char*> buttons[] = {
        {&f.Command1, "START"}, {&f.Command2, "STOP1"}, {&f.Command3, "STOP2"}, {&f.Command4, "STOP3"}, {&f.Command5, "BET"},
    };
    for (const auto& [button, name] : buttons)
        if (platform::windowOf(*button) == focus)
            return name;
    return focus == platform::windowOf(f) ? "window" : focus ? "other" : "none";
}

// The game shown, in front and with the keyboard; the reels' clocks slowed so that they never
// tick while the keys are pressed.
struct KeyboardGame : wintest::ShownGame {
    KeyboardGame()
    {
        for (platform::Timer* timer : {&game.Timer1, &game.Timer2, &game.Timer3})
            timer->setInterval(1000000);
        SetForegroundWindow(platform::windowOf(game));
        wintest::settle(50);
    }
    testing::ScriptedDialogs dialogs;
};

} // namespace

TEST_CASE("START has the focus at start-up; Tab and Shift+Tab skip the grey STOP buttons")
{
    KeyboardGame shown;
    Form1& f = shown.game;
    REQUIRE(GetForegroundWindow() == platform::windowOf(f));
    CHECK(focused(f) == "START");
    CHECK(f.Command1.hasFocus());
    press(VK_TAB);
    CHECK(focused(f) == "BET");
    press(VK_TAB);
    CHECK(focused(f) == "START");
    press(VK_TAB, true);
    CHECK(focused(f) == "BET");
    press(VK_TAB, true);
    CHECK(focused(f) == "START");
}

TEST_CASE("a spin played from the keyboard: Enter and Space press the focused button, the focus moves on from each STOP")
{
    KeyboardGame shown;
    Form1& f = shown.game;
    press(VK_TAB);
    REQUIRE(focused(f) == "BET");
    press(VK_SPACE);
    press(VK_RETURN);
    CHECK(f.Label5.Caption() == "2");
    CHECK(focused(f) == "BET");
    CHECK_FALSE(f.spinning);
    press(VK_TAB);
    REQUIRE(focused(f) == "START");
    press(VK_RETURN);
    REQUIRE(f.spinning);
    // BET is grey while the reels turn: the order runs START, the three STOPs, START.
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        press(VK_TAB);
        order.push_back(focused(f));
    }
    CHECK(order == std::vector<std::string>{"STOP1", "STOP2", "STOP3", "START"});
    press(VK_TAB, true);
    CHECK(focused(f) == "STOP3");
    press(VK_TAB, true);
    press(VK_TAB, true);
    REQUIRE(focused(f) == "STOP1");
    press(VK_RETURN);
    CHECK_FALSE(f.Timer1.Enabled());
    CHECK_FALSE(f.Command2.Enabled());
    CHECK(focused(f) == "STOP2");
    press(VK_SPACE);
    CHECK_FALSE(f.Timer2.Enabled());
    CHECK(focused(f) == "STOP3");
    press(VK_RETURN);
    CHECK_FALSE(f.spinning);
    CHECK(f.Label2.Visible());
    // The last STOP hands the focus to BET, enabled again once the spin is judged.
    CHECK(focused(f) == "BET");
}

TEST_CASE("Enter presses the focused button and no other: no button is the window's default")
{
    KeyboardGame shown;
    Form1& f = shown.game;
    press(VK_TAB);
    REQUIRE(focused(f) == "BET");
    press(VK_RETURN);
    press(VK_RETURN);
    press(VK_RETURN);
    // Three coins staked; BET went grey at three and passed the focus to START, which then
    // took no Enter of those meant for BET.
    CHECK(f.Label5.Caption() == "3");
    CHECK_FALSE(f.Command5.Enabled());
    CHECK(focused(f) == "START");
    CHECK_FALSE(f.spinning);
    CHECK(shown.dialogs.boxes.empty());
    press(VK_RETURN);
    CHECK(f.spinning);
}

TEST_CASE("a held key presses once: Enter's repeats are not clicks")
{
    KeyboardGame shown;
    Form1& f = shown.game;
    press(VK_TAB);
    REQUIRE(focused(f) == "BET");
    HWND bet = platform::windowOf(f.Command5);
    // As the keyboard sends a held key: one press, then repeats with the previous-state bit set.
    SendMessageW(bet, WM_KEYDOWN, VK_RETURN, 1);
    SendMessageW(bet, WM_KEYDOWN, VK_RETURN, LPARAM(1) | (LPARAM(1) << 30));
    SendMessageW(bet, WM_KEYDOWN, VK_RETURN, LPARAM(1) | (LPARAM(1) << 30));
    SendMessageW(bet, WM_KEYUP, VK_RETURN, LPARAM(0xC0000001));
    CHECK(f.Label5.Caption() == "1");
}
