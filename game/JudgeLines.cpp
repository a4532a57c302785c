// Settling a spin: the lines of the exact bet, tested in a fixed order; a win pays, a loss consoles.
#include "Form1.h"

#include "Conversions.h"
#include "Picture.h"
#include "RandomSource.h"

#include <algorithm>
#include <limits>

namespace {

const char* const Consolations[8] = {
    "気を落とさず頑張ろう", "もう一回やってみよう", "う～ん", "まあまあかな",
    "元気出せよ", "調子悪いな。", "気を落とさずがんばろう", "まあまあかな",
};

// Luck never wraps or fails: past the largest 16-bit value it stays there, already the best fortune.
std::int16_t addLuck(std::int16_t luck, int points)
{
    const int sum = luck + points;
    return std::int16_t(std::min(sum, int(std::numeric_limits<std::int16_t>::max())));
}

std::uint32_t handleOf(const platform::Image& cell)
{
    return cell.picture() ? cell.picture()->Handle() : 0;
}

} // namespace

// A cell by its reel's control array and its index there.
struct CellOf {
    std::array<platform::Image, 3> Form1::*reel;
    int index;
};

struct Form1::PayLine {
    double bet;
    CellOf cells[3];  // the middle one is always on reel 2
    const char* text;
    int multiplier;
    int luckPoints;
    int firstLamp;
    int lastLamp;
    int lampStep;
    const char* lineName;  // as the how-to-play text names the line
};

namespace {

// The six line tests in the order they run; the first that passes wins.
const Form1::PayLine PayTable[] = {
    // bet  first cell           middle cell          last cell            text  ×  luck  lamps: first, last, step  line
    {1, {{&Form1::Image1, 1}, {&Form1::Image3, 2}, {&Form1::Image4, 1}}, "なかよこOK　得点BET*2=2", 2, 3, 3, 5, 1, "真中横ライン"},
    {2, {{&Form1::Image1, 2}, {&Form1::Image3, 0}, {&Form1::Image4, 0}}, "うえよこok　得点BET*3=6", 3, 2, 0, 2, 1, "上横ライン"},
    {2, {{&Form1::Image1, 0}, {&Form1::Image3, 1}, {&Form1::Image4, 2}}, "したよこok　得点BET*3=6", 3, 2, 6, 8, 1, "下横ライン"},
    {3, {{&Form1::Image1, 2}, {&Form1::Image3, 2}, {&Form1::Image4, 2}}, "ひだりななめOK　得点BET*3=9", 3, 1, 0, 8, 4, "左斜めライン"},
    {3, {{&Form1::Image4, 0}, {&Form1::Image3, 2}, {&Form1::Image1, 0}}, "みぎななめok　得点BET*3=9", 3, 1, 2, 6, 2, "右斜めライン"},
    {3, {{&Form1::Image1, 1}, {&Form1::Image3, 2}, {&Form1::Image4, 1}}, "なかよこok　得点BET*3=9", 3, 1, 3, 5, 1, "真中横ライン"},
};

} // namespace

bool Form1::sameSymbol(const platform::Image& a, const platform::Image& b) const
{
    return handleOf(a) == handleOf(b);
}

bool Form1::lineMatches(const PayLine& line) const
{
    const platform::Image& first = (this->*line.cells[0].reel)[line.cells[0].index];
    const platform::Image& middle = (this->*line.cells[1].reel)[line.cells[1].index];
    const platform::Image& last = (this->*line.cells[2].reel)[line.cells[2].index];
    return sameSymbol(first, middle) && sameSymbol(middle, last);
}

void Form1::JudgeLines()
{
    for (int i = 0; i <= 7; ++i)
        msgs[i] = Consolations[i];

    const double bet = betShown();
    const PayLine* win = nullptr;
    for (const PayLine& line : PayTable)
        if (bet == line.bet && lineMatches(line)) {
            win = &line;
            break;
        }
    if (win)
        payLine(*win);
    else
        showConsolation();

    Label5.setCaption("0");
    betcount = 0;
}

void Form1::payLine(const PayLine& line)
{
    Label2.setCaption(line.text);
    const std::int16_t payout = std::int16_t(betcount * line.multiplier);
    writeCoinBalance(coinBalance() + payout);
    luck = addLuck(luck, line.luckPoints);
    for (int i = line.firstLamp; i <= line.lastLamp; i += line.lampStep)
        Shape1[i].setVisible(true);
}

const char* Form1::litLineName() const
{
    for (const PayLine& line : PayTable) {
        bool lit = true;
        for (int i = line.firstLamp; i <= line.lastLamp; i += line.lampStep)
            lit = lit && Shape1[i].Visible();
        if (lit)
            return line.lineName;
    }
    return nullptr;
}

void Form1::showConsolation()
{
    platform::reseedRandomFromClock();
    const float r = platform::drawRandom();
    const double k = platform::integerPart(r * 8.0f);
    msgno = platform::formatNumber(k);
    const std::int32_t index = platform::parseInt32(msgno);
    if (index >= 0 && index <= 8)
        Label2.setCaption(msgs[index]);
}
