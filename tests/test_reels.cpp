// The reels: the advance rule, the closed form after n ticks, STOP in every order, and speed.
#include "Application.h"
#include "Form1.h"
#include "GameTestSupport.h"

#include <algorithm>
#include "Doctest.h"

namespace {

// The built-in remainder keeps the sign of a negative number: -5 % 4 is -1, which the added 4
// turns into 3.
int mod4(int n)
{
    return ((n % 4) + 4) % 4;
}

// The rows, top to bottom, that a tick starting at position p shows on a reel.
std::vector<int> rowsAfterTickFrom(int reel, int p)
{
    // Each reel shows p, p+1 and p+2 but places them in different rows. From p = 3, reel 1 reads
    // 1, 0, 3 downwards and reel 2 reads 3, 1, 0. The position itself goes in unreduced, so p must
    // already lie in 0 to 3.
    switch (reel) {
    case 1:
        return {mod4(p + 2), mod4(p + 1), p};
    case 2:
        return {p, mod4(p + 2), mod4(p + 1)};
    default:
        return {p, mod4(p + 1), mod4(p + 2)};
    }
}

// Reels count from 1 here and in the other helpers, while the columns of the grid count from 0.
std::vector<int> column(const Form1& game, int reel)
{
    const auto rows = testing::grid(game);
    return {rows[0][reel - 1], rows[1][reel - 1], rows[2][reel - 1]};
}

std::int16_t position(const Form1& game, int reel)
{
    return reel == 1 ? game.pos1 : reel == 2 ? game.pos2 : game.pos3;
}

platform::CommandButton& stopButton(Form1& game, int reel)
{
    return reel == 1 ? game.Command2 : reel == 2 ? game.Command3 : game.Command4;
}

} // namespace

TEST_CASE("the first ticks from start-up")
{
    Form1 game;
    game.Show();
    // Calls the handlers directly, without a bet or a spin, so only the drawing and the advance
    // are at work.
    game.Timer1_Timer();
    CHECK(column(game, 1) == std::vector<int>{1, 0, 3});
    // The tick drew from 3 and then stepped down to 2.
    CHECK(game.pos1 == 2);
    game.Timer2_Timer();
    CHECK(column(game, 2) == std::vector<int>{0, 2, 1});
    game.Timer2_Timer();
    CHECK(column(game, 2) == std::vector<int>{3, 1, 0});
    game.Timer3_Timer();
    CHECK(column(game, 3) == std::vector<int>{0, 1, 2});
    // Reel 3 starts at 0, and stepping down from there wraps to 3.
    CHECK(game.pos3 == 3);
    game.Timer3_Timer();
    CHECK(column(game, 3) == std::vector<int>{3, 0, 1});
    CHECK(game.pos3 == 2);
}

TEST_CASE("the closed form after n ticks")
{
    for (int reel = 1; reel <= 3; ++reel)
        for (int ticks : {1, 2, 3, 4, 5, 7, 10, 13}) {
            CAPTURE(reel);
            CAPTURE(ticks);
            Form1 game;
            game.Show();
            // Read from the form because the reels do not start alike: reel 1 starts at 3, the
            // others at 0.
            const int start = position(game, reel);
            testing::bet(game, 1);
            game.Command1.click();
            testing::tickReel(game, reel, ticks);
            CHECK(int(position(game, reel)) == mod4(start - ticks));
            // The cells lag one step behind the position, hence ticks - 1. Reel 2 after 5 ticks
            // from 0 has position 3, but its last tick started at 0 and shows 0, 2, 1.
            CHECK(column(game, reel) == rowsAfterTickFrom(reel, mod4(start - (ticks - 1))));
            // A tick touches its own reel only.
            for (int other = 1; other <= 3; ++other)
                if (other != reel)
                    CHECK(testing::symbolOf(game, other, 0) == 0);
        }
}

// From 20 coins at a bet of 3, ticks chosen by the closed form land every reel on s = 3,
// the left diagonal; the reels are stopped in every order.
TEST_CASE("a whole spin in every stop order")
{
    // Must begin sorted: next_permutation goes upwards and returns false after the last order, so
    // a later start would skip some of the six.
    std::vector<int> order{1, 2, 3};
    do {
        // Packs the order into one number for the failure message, such as 231 for reels 2, 3, 1.
        CAPTURE(order[0] * 100 + order[1] * 10 + order[2]);
        testing::ScriptedDialogs dialogs;
        Form1 game;
        game.Show();
        testing::bet(game, 3);
        game.Command1.click();
        // s = start of the last tick = start position - (ticks - 1): 3 - 4, 0 - 5 and 0 - 1, all 3 mod 4.
        const int ticks[3] = {5, 6, 2};
        for (std::size_t i = 0; i < 3; ++i) {
            const int reel = order[i];
            // The tick count belongs to the reel, not to its turn in the order, so each order ends
            // on the same grid.
            testing::tickReel(game, reel, ticks[reel - 1]);
            stopButton(game, reel).click();
            CHECK(!stopButton(game, reel).Enabled());
            // After the first and second STOP the spin is still open: no result, no BET, and the
            // stake still on show.
            if (i < 2) {
                CHECK(game.spinning);
                CHECK(!game.Label2.Visible());
                CHECK(!game.Command5.Enabled());
                CHECK(game.Label5.Caption() == "3");
            }
        }
        CHECK(!game.spinning);
        CHECK(game.Label2.Visible());
        CHECK(game.Label2.Caption() == "ひだりななめOK　得点BET*3=9");
        // 20 coins less the stake of 3, plus 9.
        CHECK(game.Label4.Caption() == "26");
        CHECK(testing::litLamps(game) == "100010001");
        CHECK(game.Command5.Enabled());
        game.score.click();
        CHECK(game.Label3.Caption() == "凶!家で静かにしてなさい。");
        // A full spin and a look at the fortune raise no message box.
        CHECK(dialogs.boxes.empty());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_CASE("a stopped reel ignores its timer and its button")
{
    Form1 game;
    game.Show();
    testing::bet(game, 1);
    game.Command1.click();
    game.Command3.click();
    const std::vector<int> before = column(game, 2);
    // These ticks arrive after the reel's STOP and must not move it, nor may the second click end
    // the spin while reels 1 and 3 still turn.
    testing::tickReel(game, 2, 3);
    game.Command3.click();
    CHECK(column(game, 2) == before);
    CHECK(game.spinning);
    CHECK(!game.Command3.Enabled());
    CHECK((game.Command2.Enabled() && game.Command4.Enabled()));
}

TEST_CASE("BET after a spin depends on the balance only")
{
    struct Row {
        const char* name;
        const char* balance;
        bool betEnabled;
    };
    // A balance of 3 is used up by the bet, and the losing spin pays nothing back, so BET stays
    // disabled.
    const Row rows[] = {{"coins left after a bet of 3", "20", true}, {"no coins left", "3", false}};
    for (const Row& row : rows) {
        CAPTURE(row.name);
        // A draw of 0.5 picks entry 4 of the consolations, which confirms below that the spin
        // really lost.
        testing::ScriptedRandom random({0.5f});
        Form1 game;
        game.Show();
        game.Label4.setCaption(row.balance);
        testing::bet(game, 3);
        game.Command1.click();
        testing::tickReel(game, 1, 1);  // the start-up grid would win; one tick makes it lose
        testing::stopAllReels(game);
        CHECK(game.Label2.Caption() == "元気出せよ");
        CHECK(game.Command5.Enabled() == row.betEnabled);
    }
}

TEST_CASE("the speed items")
{
    struct Row {
        const char* caption;
        int item;  // 0 osoi, 1 hutuu, 2 hayai
        int intervals[3];
    };
    // The intervals are for reels 1 to 3 in that order, and item is the index into the items array
    // below.
    const Row rows[] = {{"はやい", 2, {65, 60, 70}}, {"ふつう", 1, {90, 95, 100}}, {"おそい", 0, {850, 900, 950}}};
    for (const Row& row : rows) {
        CAPTURE(row.caption);
        Form1 game;
        game.Show();
        platform::MenuItem* items[3] = {&game.osoi, &game.hutuu, &game.hayai};
        // Chosen during a spin, after another speed: the reels go on at the new speed.
        game.hayai.click();
        game.osoi.click();
        testing::bet(game, 1);
        game.Command1.click();
        items[row.item]->click();
        // Exactly one of the three items carries the mark, so choosing a speed must also unmark
        // the previous one.
        for (int i = 0; i < 3; ++i)
            CHECK(items[i]->Checked() == (i == row.item));
        CHECK(game.Timer1.Interval() == row.intervals[0]);
        CHECK(game.Timer2.Interval() == row.intervals[1]);
        CHECK(game.Timer3.Interval() == row.intervals[2]);
        // The property alone is not enough: the clock that is already running has to take over the
        // new interval without stopping.
        for (platform::Timer* t : {&game.Timer1, &game.Timer2, &game.Timer3}) {
            CHECK(t->Enabled());
            CHECK(t->clockRunning());
            CHECK(t->clockInterval() == t->Interval());
        }
        CHECK(game.spinning);
        // Clicking the checked item again keeps its mark.
        items[row.item]->click();
        CHECK(items[row.item]->Checked());
    }
}

TEST_CASE("real timers turn the reels and stop with STOP")
{
    Form1 game;
    game.Show();
    // At this speed reel 2 ticks every 60 ms, which keeps the waits short.
    game.hayai.click();
    testing::bet(game, 1);
    game.Command1.click();
    const std::int16_t before = game.pos2;
    // Waits in steps of 10 ms and stops at the first move, giving up after about two seconds.
    for (int waited = 0; waited < 2000 && game.pos2 == before; waited += 10)
        platform::processEventsFor(10);
    CHECK(game.pos2 != before);
    game.Command3.click();
    CHECK(!game.Timer2.clockRunning());
    const std::int16_t stopped = game.pos2;
    // Long enough for about three ticks at 60 ms, yet short of the four that would bring the reel
    // round to the same position and hide that it had moved.
    platform::processEventsFor(200);
    CHECK(game.pos2 == stopped);
}
