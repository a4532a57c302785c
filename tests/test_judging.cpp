// Line judging: each pay line at its own bet and at the wrong ones, the test order, payout,
// luck points, lamps and the consolation draw.
#include "Form1.h"
#include "GameTestSupport.h"

#include <cmath>
#include "Doctest.h"
#include <set>

namespace {

// A grid in which no row or diagonal matches; the line under test is laid over it with symbol 1.
const std::string Background = "012"
                               "230"
                               "123";

// The values index LineCells, so the two must keep the same order.
enum Line { Middle, Top, Bottom, LeftDiagonal, RightDiagonal };

// Cells count from 0 to 8 row by row, as do the characters of a grid string and of a lamp string:
// the middle row is cells 3 to 5 and lights "000111000".
const int LineCells[5][3] = {
    {3, 4, 5},  // middle row
    {0, 1, 2},  // top row
    {6, 7, 8},  // bottom row
    {0, 4, 8},  // left diagonal
    {2, 4, 6},  // right diagonal
};

// Lays one line of 1s over a copy of the background. LeftDiagonal gives 112/210/121. For each of
// the five lines no second row or diagonal comes to match, so a win can be due to the chosen line
// alone; a changed Background has to keep that.
std::string withLine(Line line)
{
    std::string grid = Background;
    for (int cell : LineCells[line])
        grid[std::size_t(cell)] = '1';
    return grid;
}

// Puts a stake down without clicking BET, so nothing is taken from the balance: the caller passes
// the coins left after the stake, such as 19 for a bet of 1 out of 20. The counter and its label
// are set together because they stand for the same bet.
void stake(Form1& game, int coins, int balance)
{
    game.betcount = std::int16_t(coins);
    game.Label5.setCaption(std::to_string(coins));
    game.Label4.setCaption(std::to_string(balance));
}

const char* const Lose = "";

} // namespace

TEST_CASE("the pay table: each line at its own bet and at the others")
{
    // The balance is the one left after the stake, so a win adds the whole payout to it: 18 with a
    // bet of 2 becomes 18 + 6 = 24. In lamps, '1' is a lit lamp.
    struct Row {
        const char* name;
        std::string grid;
        int bet;
        int balance;
        const char* text;  // empty: a consolation
        int balanceAfter;
        int luckAdded;
        const char* lamps;
    };
    // Every line matches here, so the bet and the order of judging choose the winner: at bet 2 the
    // top row comes before the bottom one, at bet 3 the left diagonal before the other two lines.
    const std::string same = "222222222";
    const Row rows[] = {
        // Each line at its own bet.
        {"middle row, bet 1", withLine(Middle), 1, 19, "なかよこOK　得点BET*2=2", 21, 3, "000111000"},
        {"top row, bet 2", withLine(Top), 2, 18, "うえよこok　得点BET*3=6", 24, 2, "111000000"},
        {"bottom row, bet 2", withLine(Bottom), 2, 18, "したよこok　得点BET*3=6", 24, 2, "000000111"},
        {"left diagonal, bet 3", withLine(LeftDiagonal), 3, 17, "ひだりななめOK　得点BET*3=9", 26, 1, "100010001"},
        {"right diagonal, bet 3", withLine(RightDiagonal), 3, 17, "みぎななめok　得点BET*3=9", 26, 1, "001010100"},
        {"middle row, bet 3", withLine(Middle), 3, 17, "なかよこok　得点BET*3=9", 26, 1, "000111000"},
        {"top row wins from 0 coins", withLine(Top), 2, 0, "うえよこok　得点BET*3=6", 6, 2, "111000000"},

        // Lines at bets they do not belong to pay nothing.
        {"middle row, bet 2", withLine(Middle), 2, 18, Lose, 18, 0, "000000000"},
        {"top row, bet 1", withLine(Top), 1, 19, Lose, 19, 0, "000000000"},
        {"top row, bet 3", withLine(Top), 3, 17, Lose, 17, 0, "000000000"},
        {"bottom row, bet 1", withLine(Bottom), 1, 19, Lose, 19, 0, "000000000"},
        {"bottom row, bet 3", withLine(Bottom), 3, 17, Lose, 17, 0, "000000000"},
        {"left diagonal, bet 1", withLine(LeftDiagonal), 1, 19, Lose, 19, 0, "000000000"},
        {"left diagonal, bet 2", withLine(LeftDiagonal), 2, 18, Lose, 18, 0, "000000000"},
        {"right diagonal, bet 1", withLine(RightDiagonal), 1, 19, Lose, 19, 0, "000000000"},
        {"right diagonal, bet 2", withLine(RightDiagonal), 2, 18, Lose, 18, 0, "000000000"},
        {"no line, bet 3", Background, 3, 17, Lose, 17, 0, "000000000"},

        // All nine alike: the order of the tests decides.
        {"all alike, bet 1", same, 1, 19, "なかよこOK　得点BET*2=2", 21, 3, "000111000"},
        {"all alike, bet 2", same, 2, 18, "うえよこok　得点BET*3=6", 24, 2, "111000000"},
        {"all alike, bet 3", same, 3, 17, "ひだりななめOK　得点BET*3=9", 26, 1, "100010001"},
        {"all alike, bet 0", same, 0, 20, Lose, 20, 0, "000000000"},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        // A draw of 0 picks entry 0, so every losing row can expect the same consolation text.
        testing::ScriptedRandom random({0.0f});
        Form1 game;
        game.Show();
        testing::layGrid(game, row.grid);
        stake(game, row.bet, row.balance);
        // Starting above 0 tells luck that is added from luck that is merely set: a middle row at
        // bet 1 must give 5 + 3 = 8.
        game.luck = 5;

        game.JudgeLines();

        const bool lost = *row.text == '\0';
        CHECK(game.Label2.Caption() == (lost ? "気を落とさず頑張ろう" : row.text));
        CHECK(game.Label4.Caption() == std::to_string(row.balanceAfter));
        CHECK(int(game.luck) == 5 + row.luckAdded);
        CHECK(testing::litLamps(game) == row.lamps);
        // The stake is used up whether the spin won or lost, in the label and in the counter.
        CHECK(game.Label5.Caption() == "0");
        CHECK(game.betcount == 0);
        // The random source is reseeded once for a consolation and left alone on a win.
        CHECK(random.reseeds == (lost ? 1 : 0));
        // Judging must leave the table of texts as it was, including its empty last entry.
        CHECK(game.msgs[8].empty());
        CHECK(game.msgs[0] == "気を落とさず頑張ろう");
    }
}

TEST_CASE("judging lights lamps without switching others off")
{
    Form1 game;
    game.Show();
    // Lamp 0 is not on the bottom row, so it can still be lit afterwards only if judging adds its
    // lamps 6 to 8 to those already on.
    game.Shape1[0].setVisible(true);
    testing::layGrid(game, withLine(Bottom));
    stake(game, 2, 18);
    game.JudgeLines();
    CHECK(testing::litLamps(game) == "100000111");
}

TEST_CASE("every consolation draw")
{
    struct Row {
        float draw;
        const char* msgno;
        const char* text;
    };
    // The entry is the whole part of eight times the draw: 0.3 gives 2.4 and entry 2, 0.74 gives
    // 5.92 and entry 5, 0.76 gives 6.08 and entry 6. Entries 3 and 7 have the same text, so only
    // the check of msgno tells them apart.
    const Row rows[] = {
        {0.0f, "0", "気を落とさず頑張ろう"},
        {0.125f, "1", "もう一回やってみよう"},
        {0.3f, "2", "う～ん"},
        {0.375f, "3", "まあまあかな"},
        {0.5f, "4", "元気出せよ"},
        {0.74f, "5", "調子悪いな。"},
        {0.76f, "6", "気を落とさずがんばろう"},
        {0.875f, "7", "まあまあかな"},
        // The largest float below 1 still draws entry 7: the empty entry 8 never shows.
        {std::nextafter(1.0f, 0.0f), "7", "まあまあかな"},
    };
    for (const Row& row : rows) {
        CAPTURE(row.draw);
        testing::ScriptedRandom random({row.draw});
        Form1 game;
        game.Show();
        testing::layGrid(game, Background);
        stake(game, 1, 19);
        game.JudgeLines();
        CHECK(game.msgno == row.msgno);
        CHECK(game.Label2.Caption() == row.text);
        CHECK(random.reseeds == 1);
    }
}

// The real source, not a scripted one: every one of the eight texts turns up, none is ever empty.
TEST_CASE("the real random source reaches every consolation and stays in range")
{
    Form1 game;
    game.Show();
    std::set<int> drawn;
    // With 2000 draws the chance of missing one of eight entries is negligible. The stake has to
    // be laid anew each round because judging clears it.
    for (int i = 0; i < 2000; ++i) {
        testing::layGrid(game, Background);
        stake(game, 1, 19);
        game.JudgeLines();
        const int k = std::stoi(game.msgno);
        CHECK((k >= 0 && k <= 7));
        CHECK(!game.Label2.Caption().empty());
        drawn.insert(k);
    }
    // Equality of the sets asks for both things at once: each entry was drawn, and nothing else
    // was.
    CHECK(drawn == std::set<int>{0, 1, 2, 3, 4, 5, 6, 7});
}

namespace {

// The program's own source with its random bits fixed, to reach the ends of its range.
class FixedBitsSource : public platform::ClockSeededSource {
public:
    explicit FixedBitsSource(std::uint32_t bits) : bits_(bits) {}

protected:
    // Replaces only the raw bits; the step from bits to a number is still the one in the base
    // class, which is what the test is after.
    std::uint32_t nextBits() override { return bits_; }

private:
    std::uint32_t bits_;
};

} // namespace

TEST_CASE("the real source's draws lie in [0, 1) at both ends of its bits")
{
    // The top end is the delicate one. As a float, 0xFFFFFFFF divided by 2^32 rounds up to 1.0,
    // and 1.0 * 8 would select entry 8, the empty one. The highest draw must therefore stay below
    // 1 and select entry 7.
    FixedBitsSource lowest(0);
    FixedBitsSource highest(0xFFFFFFFFu);
    CHECK(lowest.draw() == 0.0f);
    CHECK(highest.draw() < 1.0f);
    CHECK(highest.draw() > 0.99f);
    CHECK(int(std::floor(highest.draw() * 8.0f)) == 7);
}

TEST_CASE("luck stops at its largest value")
{
    struct Row {
        int before;
        int after;
    };
    // A middle row at bet 1 adds 3. From 32764 that just reaches the 16-bit limit of 32767; from
    // 32766 it would pass it and has to stop there. The coins are paid as usual in each case.
    const Row rows[] = {{32764, 32767}, {32766, 32767}, {32767, 32767}};
    for (const Row& row : rows) {
        CAPTURE(row.before);
        Form1 game;
        game.Show();
        testing::layGrid(game, withLine(Middle));
        stake(game, 1, 19);
        game.luck = std::int16_t(row.before);
        game.JudgeLines();
        CHECK(int(game.luck) == row.after);
        CHECK(game.Label4.Caption() == "21");
        CHECK(game.Label2.Caption() == "なかよこOK　得点BET*2=2");
    }
}

TEST_CASE("large balances are written as plain digits")
{
    const struct {
        int before;
        // The balance after a win of 2 coins. Six significant digits, a common default for
        // floating-point output, would turn 1000001 into 1e+06, so the larger rows fail if the
        // label is written that way.
        const char* after;
    } rows[] = {{99998, "100000"}, {999999, "1000001"}, {123456789, "123456791"}};
    for (const auto& row : rows) {
        CAPTURE(row.before);
        Form1 game;
        game.Show();
        testing::layGrid(game, withLine(Middle));
        stake(game, 1, row.before);
        game.JudgeLines();
        CHECK(game.Label4.Caption() == row.after);
    }
}
