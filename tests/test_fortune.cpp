// The score command: luck points read as a fortune, and refused while no result shows.
#include "Form1.h"
#include "GameTestSupport.h"

#include "Doctest.h"

TEST_CASE("the fortune follows the luck points")
{
    struct Row {
        int luck;
        const char* fortune;
    };
    // The rows sit on both sides of each step: 0 and 1, 2 and 3, then 4 and up. 32767 is the
    // largest value the 16-bit field holds.
    const Row rows[] = {
        {0, "凶!家で静かにしてなさい。"}, {1, "凶!家で静かにしてなさい。"}, {2, "吉!普段どおりの一日。"},
        {3, "吉!普段どおりの一日。"},     {4, "大吉!いい事あるぞ。"},       {32767, "大吉!いい事あるぞ。"},
    };
    for (const Row& row : rows) {
        CAPTURE(row.luck);
        testing::ScriptedDialogs dialogs;
        Form1 game;
        game.Show();
        // A result must be showing before the score is read. The win adds a point of its own, so
        // `luck` is set after it.
        testing::playStartUpWin(game);
        game.luck = std::int16_t(row.luck);
        game.score.click();
        CHECK(game.Label3.Caption() == row.fortune);
        CHECK(game.Label3.Visible());
        CHECK(dialogs.boxes.empty());
    }
}

TEST_CASE("the score command is refused while no result shows")
{
    for (const bool duringSpin : {false, true}) {
        CAPTURE(duringSpin);
        testing::ScriptedDialogs dialogs;
        dialogs.answers = {platform::AnswerOk};
        Form1 game;
        game.Show();
        // The second pass has a win and a fortune behind it, which the new START hides. The
        // refusal must follow from the spin under way, not from there never having been a result.
        if (duringSpin) {
            testing::playStartUpWin(game);
            game.score.click();
            testing::bet(game, 1);
            game.Command1.click();
        }
        game.score.click();
        REQUIRE(dialogs.boxes.size() == 1);
        CHECK(dialogs.boxes[0].prompt == "まだ結果は出せません。");
        CHECK(dialogs.boxes[0].title == "エラーメッセージ");
        CHECK(dialogs.boxes[0].buttons == platform::ButtonsOk);
        CHECK(dialogs.boxes[0].owner == &game);
        CHECK(!game.Label3.Visible());
        // The refusal leaves the game as it found it: at rest in the first pass, still turning in
        // the second.
        CHECK(game.spinning == duringSpin);
        CHECK(game.Timer1.Enabled() == duringSpin);
    }
}

// With no ticks the start-up grid stays, so every spin wins the left diagonal again: one point each.
TEST_CASE("readings never get worse and survive BET")
{
    testing::ScriptedDialogs dialogs;
    Form1 game;
    game.Show();
    std::vector<std::string> readings;
    for (int spin = 0; spin < 4; ++spin) {
        testing::playStartUpWin(game);
        game.score.click();
        // Asked twice because reading must not add to the luck. If it did, the second reading
        // after the first win would already be 吉.
        game.score.click();
        readings.push_back(game.Label3.Caption());
        game.Command5.click();
        // BET has cleared the lamps but not the result, so the score is still answered, with the
        // same words.
        game.score.click();
        CHECK(game.Label3.Caption() == readings.back());
    }
    // The points after the four wins are 1, 2, 3 and 4, which gives 凶, 吉, 吉 and 大吉.
    CHECK(readings == std::vector<std::string>{"凶!家で静かにしてなさい。", "吉!普段どおりの一日。",
                                               "吉!普段どおりの一日。", "大吉!いい事あるぞ。"});
    CHECK(dialogs.boxes.empty());
}
