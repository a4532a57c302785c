// Settling a spin: the lines of the exact bet, tested in a fixed order; a win pays, a loss consoles.
#include "Form1.h"

#include "Conversions.h"
#include "Picture.h"
#include "RandomSource.h"

#include <limits>

namespace {

const char* const Consolations[8] = {
    "気を落とさず頑張ろう", "もう一回やってみよう", "う～ん", "まあまあかな",
    "元気出せよ", "調子悪いな。", "気を落とさずがんばろう", "まあまあかな",
};

// Luck never wraps or fails: past the largest 16-bit value it stays there, already the best fortune.
std::int16_t addLuck(std::int16_t luck, int points)
{
    // Added as int, so the sum cannot wrap before it is capped: 32766 + 3 gives 32769, stored as
    // 32767.
    const int sum = luck + points;
    return std::int16_t(std::min(sum, int(std::numeric_limits<std::int16_t>::max())));
}

// A cell without a picture counts as 0, so two empty cells compare equal.
std::uint32_t handleOf(const platform::Image& cell)
{
    return cell.picture() ? cell.picture()->Handle() : 0;
}

} // namespace

bool Form1::sameSymbol(const platform::Image& a, const platform::Image& b) const
{
    return handleOf(a) == handleOf(b);
}

// The first matching test ends the chain, so at bet 3 a grid that fills several lines is paid for
// one only, diagonals before the middle row.
void Form1::JudgeLines()
{
    for (int i = 0; i <= 7; ++i)
        msgs[i] = Consolations[i];

    const double bet = betShown();
    auto line = [this](const platform::Image& first, const platform::Image& middle, const platform::Image& last) {
        return sameSymbol(first, middle) && sameSymbol(middle, last);
    };

    if (bet == 1 && line(Image1[1], Image3[2], Image4[1]))
        payLine("なかよこOK　得点BET*2=2", 2, 3, 3, 5, 1);
    else if (bet == 2 && line(Image1[2], Image3[0], Image4[0]))
        payLine("うえよこok　得点BET*3=6", 3, 2, 0, 2, 1);
    else if (bet == 2 && line(Image1[0], Image3[1], Image4[2]))
        payLine("したよこok　得点BET*3=6", 3, 2, 6, 8, 1);
    else if (bet == 3 && line(Image1[2], Image3[2], Image4[2]))
        payLine("ひだりななめOK　得点BET*3=9", 3, 1, 0, 8, 4);
    else if (bet == 3 && line(Image4[0], Image3[2], Image1[0]))
        payLine("みぎななめok　得点BET*3=9", 3, 1, 2, 6, 2);
    else if (bet == 3 && line(Image1[1], Image3[2], Image4[1]))
        payLine("なかよこok　得点BET*3=9", 3, 1, 3, 5, 1);
    else
        showConsolation();

    Label5.setCaption("0");
    // Cleared only after payLine, which multiplies betcount to get the payout.
    betcount = 0;
}

// Lamps run from firstLamp to lastLamp inclusive: 0, 8, 4 lights 0, 4 and 8, while 2, 6, 2 lights
// 2, 4 and 6. step must be positive or the loop does not advance to its end.
void Form1::payLine(const char* text, int multiplier, int luckPoints, int firstLamp, int lastLamp, int step)
{
    Label2.setCaption(text);
    const std::int16_t payout = std::int16_t(betcount * multiplier);
    writeCoinBalance(coinBalance() + payout);
    luck = addLuck(luck, luckPoints);
    for (int i = firstLamp; i <= lastLamp; i += step)
        Shape1[i].setVisible(true);
}

// Relies on JudgeLines having filled msgs beforehand. A draw of 0.4 gives 3.2, floored to 3, which
// passes through msgno as text and selects msgs[3].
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
