// The colour, version and end commands, and closing the game window by its close box.
#include "Dialogs.h"
#include "Form1.h"
#include "Form2.h"
#include "GameTestSupport.h"
#include "ProgramEnd.h"

#include "Doctest.h"

namespace {

constexpr platform::Colour Blue = platform::rgb(0x33, 0x66, 0xCC);
// The background a new window has before any colour is chosen.
constexpr platform::Colour LightGrey = platform::rgb(0xC0, 0xC0, 0xC0);

} // namespace

TEST_CASE("the version box")
{
    testing::ScriptedDialogs dialogs;
    dialogs.answers = {platform::AnswerOk};
    Form1 game;
    game.Show();
    game.version.click();
    REQUIRE(dialogs.boxes.size() == 1);
    CHECK(dialogs.boxes[0].prompt == "スロットマシーン、 by velko2");
    CHECK(dialogs.boxes[0].title == "Rotamo");
    CHECK(dialogs.boxes[0].buttons == platform::ButtonsOk);
    CHECK(dialogs.boxes[0].owner == &game);
    CHECK(!game.Label2.Visible());
}

TEST_CASE("a chosen colour becomes the background, and the chooser opens on the current one")
{
    testing::ScriptedDialogs dialogs;
    dialogs.colours = {Blue, Blue};
    Form1 game;
    game.Show();
    game.color.click();
    CHECK(game.BackColor() == Blue);
    game.color.click();
    // One entry for each opening: the first shows the window's own grey, the second the blue
    // chosen in between.
    CHECK(dialogs.chooserInitials == std::vector<platform::Colour>{LightGrey, Blue});
}

TEST_CASE("a cancelled chooser leaves the window as it was")
{
    testing::ScriptedDialogs dialogs;
    // An empty optional is a cancelled chooser. The first cancel meets a window already blue, the
    // second a new one that never had a colour chosen.
    dialogs.colours = {Blue, std::nullopt, std::nullopt};
    Form1 game;
    game.Show();
    game.color.click();
    game.color.click();
    CHECK(game.BackColor() == Blue);

    Form1 fresh;
    fresh.Show();
    fresh.color.click();
    CHECK(fresh.BackColor() == LightGrey);
}

TEST_CASE("the colour command during a spin changes nothing else")
{
    testing::ScriptedDialogs dialogs;
    dialogs.colours = {Blue};
    Form1 game;
    game.Show();
    testing::bet(game, 2);
    game.Command1.click();
    testing::tickReel(game, 1, 2);
    // Stopping reel 2 alone leaves a mixed state, two reels turning and one at rest, so that a
    // command which restarted or stopped them all would be noticed.
    game.Command3.click();
    const auto gridBefore = testing::grid(game);
    game.color.click();
    CHECK(game.BackColor() == Blue);
    CHECK(testing::grid(game) == gridBefore);
    CHECK((game.Timer1.Enabled() && game.Timer3.Enabled() && !game.Timer2.Enabled()));
    CHECK((game.Command2.Enabled() && game.Command4.Enabled() && !game.Command3.Enabled()));
    CHECK(game.spinning);
    CHECK(game.Label4.Caption() == "18");
    CHECK(game.Label5.Caption() == "2");
    // Enabled timers alone do not prove that the reel still answers; one more tick has to change
    // the grid.
    testing::tickReel(game, 1, 1);
    CHECK(testing::grid(game) != gridBefore);
}

TEST_CASE("the end command and the close box end the game mid-spin")
{
    for (const bool byCloseBox : {false, true}) {
        CAPTURE(byCloseBox);
        // Made anew in each pass, so the count begins at zero. Exactly one end is expected,
        // whether it comes from the command or from the close box.
        testing::EndRecorder end;
        Form1 game;
        game.Show();
        testing::bet(game, 1);
        game.Command1.click();
        if (byCloseBox)
            game.closeAsUser();
        else
            game.fend.click();
        CHECK(end.count == 1);
    }
}

TEST_CASE("closing the help window only closes it")
{
    testing::EndRecorder end;
    Form1 game;
    game.Show();
    game.gamehelp.click();
    CHECK(game.helpWindow()->isShown());
    // Closed the way a player would, not by hiding it in code: the same gesture on the game window
    // ends the game, and here it must not.
    game.helpWindow()->closeAsUser();
    CHECK(!game.helpWindow()->isShown());
    CHECK(game.isShown());
    CHECK(end.count == 0);
}

// Last: the real end cannot be undone within this process.
TEST_CASE("the real end hides every window and lets nothing run after")
{
    // No EndRecorder here, so the end command reaches the real end. The help window is opened
    // first to give it a second window to hide.
    Form1 game;
    game.Show();
    game.gamehelp.click();
    testing::bet(game, 1);
    game.Command1.click();
    const std::int16_t position = game.pos1;
    game.fend.click();
    CHECK(platform::programHasEnded());
    CHECK(!game.isShown());
    CHECK(!game.helpWindow()->isShown());
    // Neither handler may run now. A tick that got through would move `pos1`, and a STOP that got
    // through would disable Timer1; the two checks below cover one each.
    game.Timer1.tick();
    game.Command2.click();
    CHECK(game.pos1 == position);
    CHECK(game.Timer1.Enabled());
    // A handler that was waiting on a box goes on when the end cuts the box short; what it asks
    // then opens nothing and answers as a box cut short: No where No is offered, so that nothing
    // more is done in the player's name.
    CHECK(platform::messageBox(game, "続けますか？", platform::ButtonsYesNo, "確認") == platform::AnswerNo);
    // With OK as the sole button there is no No to give, so the answer is OK.
    CHECK(platform::messageBox(game, "おわりです。", platform::ButtonsOk, "確認") == platform::AnswerOk);
}
