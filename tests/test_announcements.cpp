// What a screen reader is told, in words, after each step of the game: the start, each bet, each
// spin's start, each reel as it stops, the result with its line and payout, the fortune; and
// nothing while the reels merely turn. The screen's own texts are said as they stand.
#include "Dialogs.h"
#include "Form1.h"
#include "GameTestSupport.h"

#include <doctest.h>

using Words = std::vector<std::string>;

TEST_CASE("the start, each bet and each spin's start are told once each, and the turning reels tell nothing")
{
    // The listener is made before the window, so that the words told by Show() are caught too.
    // take() hands over what was told since the previous take, which is why each check below names
    // new words alone.
    testing::HeardWords heard;
    Form1 game;
    game.Show();
    CHECK(heard.take() == Words{"手持ち 20枚、賭けたコイン 0枚。←さぁ、はじめよう。"});
    testing::bet(game, 2);
    CHECK(heard.take() == Words{"賭けたコイン 1枚、手持ち 19枚", "賭けたコイン 2枚、手持ち 18枚"});
    game.Command1.click();
    CHECK(heard.take() == Words{"リールが回っています"});
    // A reel repeats after four steps, so 25 ticks are six full rounds and one step more. A word
    // told at any tick would show up in the check below.
    for (int reel = 1; reel <= 3; ++reel)
        testing::tickReel(game, reel, 25);
    CHECK(heard.take().empty());
    testing::stopAllReels(game);
    // One utterance per STOP: the result is joined to the third reel's words and does not make a
    // fourth.
    CHECK(heard.take().size() == 3);
    // Every spin's start is told, the same words as the last.
    testing::bet(game, 1);
    // Drops the bet's own words, which would otherwise stand before the spin's in the next check.
    heard.take();
    game.Command1.click();
    CHECK(heard.take() == Words{"リールが回っています"});
}

TEST_CASE("START with nothing staked tells nothing of its own: its boxes speak for themselves")
{
    testing::HeardWords heard;
    testing::ScriptedDialogs dialogs;
    // With no stake START asks whether there are coins; Yes leads to the reminder to bet, which
    // takes the OK.
    dialogs.answers = {platform::AnswerYes, platform::AnswerOk};
    Form1 game;
    game.Show();
    heard.take();
    game.Command1.click();
    CHECK(dialogs.boxes.size() == 2);
    CHECK(heard.take().empty());
}

namespace {

// The grid is written by rows but told by reels, which are its columns. "012" "333" "120" gives
// reel 1 the symbols 0, 3, 1: くま, ぶた, ひよこ. The balance told last is 20 less the bet plus the
// payout: 20 - 1 + 2 = 21 for that row, 20 - 3 + 9 = 26 for a winning bet of 3.
struct StoppedSpin {
    int bet;
    const char* grid;  // nine symbols, top row first
    Words told;        // after STOP 1, 2 and 3
};

} // namespace

TEST_CASE("each STOP tells its reel top to bottom; the last tells the result, its line, the payout and the balance")
{
    // 0 くま, 1 ひよこ, 2 ペンギン, 3 ぶた.
    const StoppedSpin spins[] = {
        {1, "012" "333" "120",
         {"リール1 上 くま 中 ぶた 下 ひよこ", "リール2 上 ひよこ 中 ぶた 下 ペンギン",
          "リール3 上 ペンギン 中 ぶた 下 くま。なかよこOK　得点BET*2=2。真中横ラインがそろいました。払い戻し 2枚、手持ち 21枚"}},
        {2, "111" "023" "302",
         {"リール1 上 ひよこ 中 くま 下 ぶた", "リール2 上 ひよこ 中 ペンギン 下 くま",
          "リール3 上 ひよこ 中 ぶた 下 ペンギン。うえよこok　得点BET*3=6。上横ラインがそろいました。払い戻し 6枚、手持ち 24枚"}},
        {2, "013" "302" "222",
         {"リール1 上 くま 中 ぶた 下 ペンギン", "リール2 上 ひよこ 中 くま 下 ペンギン",
          "リール3 上 ぶた 中 ペンギン 下 ペンギン。したよこok　得点BET*3=6。下横ラインがそろいました。払い戻し 6枚、手持ち 24枚"}},
        {3, "201" "023" "312",
         {"リール1 上 ペンギン 中 くま 下 ぶた", "リール2 上 くま 中 ペンギン 下 ひよこ",
          "リール3 上 ひよこ 中 ぶた 下 ペンギン。ひだりななめOK　得点BET*3=9。左斜めラインがそろいました。払い戻し 9枚、手持ち 26枚"}},
        {3, "013" "030" "312",
         {"リール1 上 くま 中 くま 下 ぶた", "リール2 上 ひよこ 中 ぶた 下 ひよこ",
          "リール3 上 ぶた 中 くま 下 ペンギン。みぎななめok　得点BET*3=9。右斜めラインがそろいました。払い戻し 9枚、手持ち 26枚"}},
        {3, "012" "111" "230",
         {"リール1 上 くま 中 ひよこ 下 ペンギン", "リール2 上 ひよこ 中 ひよこ 下 ぶた",
          "リール3 上 ペンギン 中 ひよこ 下 くま。なかよこok　得点BET*3=9。真中横ラインがそろいました。払い戻し 9枚、手持ち 26枚"}},
        // A line of another bet pays nothing: a loss, consoled by the scripted draw (index 4).
        {1, "111" "023" "302",
         {"リール1 上 ひよこ 中 くま 下 ぶた", "リール2 上 ひよこ 中 ペンギン 下 くま",
          "リール3 上 ひよこ 中 ぶた 下 ペンギン。元気出せよ。はずれ。手持ち 19枚"}},
    };
    for (const StoppedSpin& spin : spins) {
        CAPTURE(spin.grid);
        testing::ScriptedRandom random({0.5f});
        testing::HeardWords heard;
        Form1 game;
        game.Show();
        testing::bet(game, spin.bet);
        game.Command1.click();
        // The grid is laid once the reels turn and before the first STOP, because the last STOP
        // judges the symbols that stand there then.
        testing::layGrid(game, spin.grid);
        // Clears the words of the opening, the bets and the start, so that what follows comes from
        // the STOPs.
        heard.take();
        Words told;
        // Left to right, to match the order of `told`; the third press is the one that brings the
        // result.
        for (platform::CommandButton* stop : {&game.Command2, &game.Command3, &game.Command4}) {
            stop->click();
            const Words now = heard.take();
            // A REQUIRE, since front() on an empty vector is undefined. It also fails if the
            // result is told apart from the last reel.
            REQUIRE(now.size() == 1);
            told.push_back(now.front());
        }
        CHECK(told == spin.told);
    }
}

TEST_CASE("a reel stopped out of turn tells its own symbols, and the result waits for the last")
{
    testing::HeardWords heard;
    Form1 game;
    game.Show();
    // Three coins bring the diagonals into play. No reel is ticked, so the start-up grid stays:
    // rows 2 0 0, 1 2 1 and 0 1 2, with ペンギン (2) from top left to bottom right.
    testing::bet(game, 3);
    game.Command1.click();
    heard.take();
    game.Command4.click();
    CHECK(heard.take() == Words{"リール3 上 くま 中 ひよこ 下 ペンギン"});
    game.Command2.click();
    CHECK(heard.take() == Words{"リール1 上 ペンギン 中 ひよこ 下 くま"});
    game.Command3.click();
    const Words last = heard.take();
    REQUIRE(last.size() == 1);
    // rfind with position 0 matches at the very beginning or not at all, so this is a prefix test;
    // the line, payout and balance after it are left open here.
    CHECK(last.front().rfind("リール2 上 くま 中 ペンギン 下 ひよこ。ひだりななめOK", 0) == 0);
}

TEST_CASE("the score tells the fortune every time it is asked, and nothing before there is a result")
{
    testing::HeardWords heard;
    testing::ScriptedDialogs dialogs;
    // One answer is enough: the score is refused once, before the spin, and the two later requests
    // open no box.
    dialogs.answers = {platform::AnswerOk};
    Form1 game;
    game.Show();
    heard.take();
    game.score.click();
    CHECK(dialogs.boxes.size() == 1);
    CHECK(heard.take().empty());
    testing::playStartUpWin(game);
    heard.take();
    game.score.click();
    game.score.click();
    // The same sentence must be told twice: a check that dropped words equal to the last ones
    // would leave the player's second request unanswered.
    CHECK(heard.take() == Words{"今日の運勢 凶!家で静かにしてなさい。", "今日の運勢 凶!家で静かにしてなさい。"});
}

TEST_CASE("a consolation that ends its own sentence is not ended twice")
{
    testing::ScriptedRandom random({0.625f});  // index 5: "調子悪いな。"
    testing::HeardWords heard;
    Form1 game;
    game.Show();
    // One coin plays the middle row alone. The start-up grid has 1 2 1 there, so the spin loses
    // although its left diagonal matches.
    testing::bet(game, 1);
    game.Command1.click();
    testing::stopAllReels(game);
    const Words told = heard.take();
    REQUIRE_FALSE(told.empty());
    // The consolation brings its own 。, so exactly one stands before はずれ. The balance is 20 - 1 =
    // 19.
    CHECK(told.back() == "リール3 上 くま 中 ひよこ 下 ペンギン。調子悪いな。はずれ。手持ち 19枚");
}
