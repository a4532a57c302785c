// Where the keyboard focus goes when the STOP that has it goes grey: to the next STOP, round, that
// is still enabled; when none is, to BET; only when BET is grey too, where the system puts it.
// Never to START merely because a STOP was pressed: its next Space would set every reel turning
// again. The same source runs on every backend, with the real focus of its windows.
#include "Application.h"
#include "Form1.h"
#include "GameTestSupport.h"

#include <doctest.h>

#include <array>
#include <string>

namespace {

// The game shown with the keyboard focus on START; the window takes the keyboard as the system
// gets round to it, which the test waits for.
struct FocusedGame {
    FocusedGame()
    {
        game.Show();
        for (int turn = 0; turn < 400 && !game.Command1.hasFocus(); ++turn)
            platform::processEventsFor(5);
        REQUIRE(game.Command1.hasFocus());
        for (platform::Timer* timer : {&game.Timer1, &game.Timer2, &game.Timer3})
            timer->setInterval(1000000);
    }

    std::string focused()
    {
        platform::processEventsFor(0);
        const std::pair<platform::CommandButton*, const char*> buttons[] = {
            {&game.Command1, "START"}, {&game.Command2, "STOP1"}, {&game.Command3, "STOP2"},
            {&game.Command4, "STOP3"}, {&game.Command5, "BET"},
        };
        for (const auto& [button, name] : buttons)
            if (button->hasFocus())
                return name;
        return "none";
    }

    Form1 game;
};

platform::CommandButton& stopOf(Form1& game, int reel)
{
    return reel == 1 ? game.Command2 : reel == 2 ? game.Command3 : game.Command4;
}

struct StopOrder {
    std::array<int, 3> reels;
    std::array<const char*, 3> focusAfter;
};

} // namespace

TEST_CASE("each STOP that goes grey hands the focus to the next still turning, round, and the last to BET")
{
    const StopOrder orders[] = {
        {{1, 2, 3}, {"STOP2", "STOP3", "BET"}}, {{1, 3, 2}, {"STOP2", "STOP2", "BET"}},
        {{2, 1, 3}, {"STOP3", "STOP3", "BET"}}, {{2, 3, 1}, {"STOP3", "STOP1", "BET"}},
        {{3, 1, 2}, {"STOP1", "STOP2", "BET"}}, {{3, 2, 1}, {"STOP1", "STOP1", "BET"}},
    };
    // One window for every spin: a window made and destroyed for each would hand the system's
    // activation to and fro behind the test's back.
    FocusedGame shown;
    Form1& game = shown.game;
    for (const StopOrder& order : orders) {
        CAPTURE(order.reels[0] * 100 + order.reels[1] * 10 + order.reels[2]);
        testing::bet(game, 1);
        game.Command1.setFocus();
        game.Command1.click();
        REQUIRE(game.spinning);
        for (int i = 0; i < 3; ++i) {
            platform::CommandButton& stop = stopOf(game, order.reels[i]);
            stop.setFocus();
            REQUIRE(stop.hasFocus());
            stop.click();
            CHECK(shown.focused() == std::string(order.focusAfter[i]));
        }
    }
}

TEST_CASE("with no coins left BET stays grey after the spin, and the focus goes on past it")
{
    FocusedGame shown;
    Form1& game = shown.game;
    testing::ScriptedRandom random({0.0f});
    game.Label4.setCaption("1");
    testing::bet(game, 1);
    REQUIRE_FALSE(game.Command5.Enabled());
    game.Command1.click();
    testing::layGrid(game, "012" "301" "123");  // the middle row loses
    game.Command2.click();
    game.Command3.click();
    game.Command4.setFocus();
    game.Command4.click();
    REQUIRE_FALSE(game.spinning);
    CHECK_FALSE(game.Command5.Enabled());
    CHECK(shown.focused() == "START");
}
