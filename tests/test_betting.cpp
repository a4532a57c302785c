// BET and START: staking coins, the confirmation dialogue, and starting the reels.
#include "Form1.h"
#include "GameTestSupport.h"

#include "Doctest.h"

using testing::ScriptedDialogs;

namespace {

// The balance is set through its caption, from which BET counts down. Call this before betting, or
// the coins already staked are no longer reflected in it.
void startFrom(Form1& game, const std::string& balance)
{
    game.Show();
    game.Label4.setCaption(balance);
}

// Ticks reel 1 once so that the start-up grid, which wins the left diagonal, loses.
void spinAndLose(Form1& game)
{
    game.Command1.click();
    // The tick falls between START and the STOPs, while reel 1 is turning. It shifts that reel by
    // one symbol and leaves the other two, which breaks the diagonal.
    testing::tickReel(game, 1, 1);
    testing::stopAllReels(game);
}

} // namespace

TEST_CASE("BET takes one coin a click")
{
    struct Row {
        const char* balance;
        int clicks;
        const char* balanceAfter;
        const char* betAfter;
        bool betEnabled;
    };
    // Rows with one click too many show the two limits. From 20 coins the fourth click changes
    // nothing, as the bet is full at 3; from 2 coins the third changes nothing, as none are left.
    // BET goes grey on reaching either limit, not on the click after it.
    const Row rows[] = {
        {"20", 1, "19", "1", true},  {"20", 3, "17", "3", false}, {"20", 4, "17", "3", false},
        {"2", 1, "1", "1", true},    {"2", 2, "0", "2", false},   {"2", 3, "0", "2", false},
        {"1", 1, "0", "1", false},
    };
    for (const Row& row : rows) {
        CAPTURE(row.balance);
        CAPTURE(row.clicks);
        Form1 game;
        startFrom(game, row.balance);
        testing::bet(game, row.clicks);
        CHECK(game.Label4.Caption() == row.balanceAfter);
        CHECK(game.Label5.Caption() == row.betAfter);
        // The count is held in a field as well as in the caption, and the two must agree after
        // every row.
        CHECK(int(game.betcount) == std::stoi(row.betAfter));
        CHECK(game.Command5.Enabled() == row.betEnabled);
    }
}

TEST_CASE("BET after a win unlights the lamps but keeps the result")
{
    ScriptedDialogs dialogs;
    Form1 game;
    game.Show();
    testing::playStartUpWin(game);
    // The lamps read by rows, top left first: places 1, 5 and 9 are the left diagonal.
    CHECK(testing::litLamps(game) == "100010001");
    // Brings the fortune up first, so that the later check can tell whether BET leaves it showing.
    game.score.click();
    CHECK(game.Label3.Visible());

    game.Command5.click();
    CHECK(testing::litLamps(game) == "000000000");
    CHECK(game.Label2.Visible());
    CHECK(game.Label2.Caption() == "ひだりななめOK　得点BET*3=9");
    CHECK(game.Label3.Visible());
    // 20 - 3 + 9 = 26 after the win, less the coin just staked.
    CHECK(game.Label4.Caption() == "25");
    CHECK(dialogs.boxes.empty());
}

TEST_CASE("START with a bet sets the reels turning")
{
    Form1 game;
    game.Show();
    testing::bet(game, 2);
    game.Command1.click();
    CHECK(game.Label1.Caption() == "気になる結果は?");
    CHECK(!game.Label2.Visible());
    CHECK(!game.Label3.Visible());
    // The fortune is emptied as well as hidden, so an old reading cannot come back with the label.
    CHECK(game.Label3.Caption().empty());
    for (platform::Timer* t : {&game.Timer1, &game.Timer2, &game.Timer3})
        CHECK(t->Enabled());
    for (platform::CommandButton* stop : {&game.Command2, &game.Command3, &game.Command4})
        CHECK(stop->Enabled());
    CHECK(!game.Command5.Enabled());
    CHECK(game.spinning);
    // The coins left the balance at BET, 20 - 2 = 18; START takes nothing more and leaves the
    // stake showing.
    CHECK(game.Label4.Caption() == "18");
    CHECK(game.Label5.Caption() == "2");
}

TEST_CASE("START during a spin turns stopped reels again")
{
    Form1 game;
    game.Show();
    testing::bet(game, 1);
    game.Command1.click();
    game.Command2.click();
    game.Command4.click();
    // The inner brackets make one bool of the expression, because doctest cannot take apart a
    // condition joined by &&.
    CHECK((!game.Timer1.Enabled() && !game.Timer3.Enabled()));
    const std::int16_t stoppedAt = game.pos1;
    game.Command1.click();
    for (platform::Timer* t : {&game.Timer1, &game.Timer2, &game.Timer3})
        CHECK(t->Enabled());
    for (platform::CommandButton* stop : {&game.Command2, &game.Command3, &game.Command4})
        CHECK(stop->Enabled());
    CHECK(game.pos1 == stoppedAt);
    testing::tickReel(game, 1, 1);
    // A tick moves the position one back, round four places: adding 3 before the remainder keeps
    // it from going below zero, so 0 becomes 3. Counting from `stoppedAt` shows that the reel goes
    // on from where it stopped.
    CHECK(game.pos1 == std::int16_t((stoppedAt + 3) % 4));
    // The second START costs nothing: 20 - 1 is still 19, and the stake is still 1.
    CHECK(game.Label4.Caption() == "19");
    CHECK(game.Label5.Caption() == "1");
    CHECK(!game.Label2.Visible());
}

TEST_CASE("START without a bet asks")
{
    struct Row {
        const char* name;
        std::vector<int> answers;
        std::vector<std::string> prompts;
        bool ends;
    };
    // The first answer picks the second question: Yes leads to the reminder to bet, No to the
    // offer to end the game. Just the Yes to that offer ends it.
    const Row rows[] = {
        {"yes, then OK", {platform::AnswerYes, platform::AnswerOk}, {"手持ちはありますか?", "賭けてからスタートしてください。"}, false},
        {"no, then no", {platform::AnswerNo, platform::AnswerNo}, {"手持ちはありますか?", "ゲームを終了してもよいですか？"}, false},
        {"no, then yes ends the game", {platform::AnswerNo, platform::AnswerYes}, {"手持ちはありますか?", "ゲームを終了してもよいですか？"}, true},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        ScriptedDialogs dialogs;
        dialogs.answers.assign(row.answers.begin(), row.answers.end());
        // Takes the place of the real end, which could not be undone in this process and would
        // spoil the rows and cases that follow.
        testing::EndRecorder end;
        Form1 game;
        game.Show();
        game.Command1.click();

        // Stops the case here if a box is lacking, as the loop below indexes the boxes by the
        // prompts' count.
        REQUIRE(dialogs.boxes.size() == row.prompts.size());
        for (std::size_t i = 0; i < row.prompts.size(); ++i) {
            CHECK(dialogs.boxes[i].prompt == row.prompts[i]);
            CHECK(dialogs.boxes[i].owner == &game);
        }
        CHECK(end.count == (row.ends ? 1 : 0));
        // Nothing of the game moved.
        CHECK(!game.spinning);
        CHECK(!game.Timer1.Enabled());
        CHECK(!game.Command2.Enabled());
        CHECK(game.Command5.Enabled());
        CHECK(game.Label1.Caption() == "←さぁ、はじめよう。");
        CHECK(game.Label4.Caption() == "20");
    }
}

TEST_CASE("the confirmation boxes' titles and buttons")
{
    ScriptedDialogs dialogs;
    // Two presses of START with two boxes each: No, No, then Yes, OK.
    dialogs.answers = {platform::AnswerNo, platform::AnswerNo, platform::AnswerYes, platform::AnswerOk};
    Form1 game;
    game.Show();
    game.Command1.click();
    game.Command1.click();
    REQUIRE(dialogs.boxes.size() == 4);
    const platform::MessageBoxRequest& first = dialogs.boxes[0];
    const platform::MessageBoxRequest& second = dialogs.boxes[1];
    // Box 2 is the opening question asked again, so the third kind of box, the reminder, is at
    // index 3. Its title lacks the !! of the other two.
    const platform::MessageBoxRequest& third = dialogs.boxes[3];
    CHECK(first.title == "確認メッセージ!!");
    CHECK(first.buttons == platform::ButtonsYesNo);
    CHECK(second.title == "確認メッセージ!!");
    CHECK(second.buttons == platform::ButtonsYesNo);
    CHECK(third.prompt == "賭けてからスタートしてください。");
    CHECK(third.title == "確認メッセージ");
    CHECK(third.buttons == platform::ButtonsOk);
}

TEST_CASE("the game cannot go on without coins")
{
    ScriptedDialogs dialogs;
    dialogs.answers = {platform::AnswerNo, platform::AnswerNo};
    Form1 game;
    startFrom(game, "3");
    testing::bet(game, 3);
    // The spin has to lose: a win on three coins would pay 9 and give BET something to stake
    // again.
    spinAndLose(game);
    CHECK(game.Label4.Caption() == "0");
    CHECK(game.Label5.Caption() == "0");
    CHECK(!game.Command5.Enabled());
    // A click on the grey button must do nothing; were it let through, the balance would fall
    // below zero.
    game.Command5.click();
    CHECK(game.Label4.Caption() == "0");
    game.Command1.click();
    REQUIRE(dialogs.boxes.size() == 2);
    CHECK(dialogs.boxes[1].prompt == "ゲームを終了してもよいですか？");
    CHECK(!game.spinning);
}
