// What a screen reader tells the player after each step, in words, beside what the screen shows:
// the coins and the bet with what they count, the reels as they stop, the result with its line
// and payout, the fortune. The screen's own texts are said as they stand.
#include "Form1.h"

#include "Conversions.h"
#include "Picture.h"

namespace {

std::string coins(double count)
{
    return platform::formatNumber(count) + "枚";
}

// A text of the screen as a sentence of its own, ended once.
std::string sentence(const std::string& text)
{
    const std::string stop = "。";
    const bool ended = text.size() >= stop.size() && text.compare(text.size() - stop.size(), stop.size(), stop) == 0;
    return ended ? text : text + stop;
}

} // namespace

void Form1::tellStart()
{
    announce("手持ち " + coins(coinBalance()) + "、賭けたコイン " + coins(betShown()) + "。" + Label1.Caption());
}

void Form1::tellBet()
{
    announce("賭けたコイン " + coins(betShown()) + "、手持ち " + coins(coinBalance()));
}

void Form1::tellSpinStarted()
{
    announce("リールが回っています");
}

// A STOP's click stops its reel where it stands: its symbols are told after the handler, with the
// result when it was the last reel turning.
void Form1::stopAndTell(void (Form1::*stopClick)(), int reel)
{
    const bool wasSpinning = spinning;
    const double balanceBefore = coinBalance();
    (this->*stopClick)();
    tellReelStopped(reel, wasSpinning && !spinning, balanceBefore);
}

void Form1::tellReelStopped(int reel, bool spinEnded, double balanceBefore)
{
    std::string words = "リール" + std::to_string(reel);
    for (int row = 0; row < 3; ++row) {
        platform::Image& cell = cellInRow(reel, row);
        cell.tellNewName();
        words += std::string(" ") + RowNames[row] + " " + (cell.picture() ? cell.picture()->description() : "");
    }
    if (spinEnded)
        words += "。" + resultInWords(balanceBefore);
    announce(words);
}

std::string Form1::resultInWords(double balanceBefore) const
{
    const double balance = coinBalance();
    const std::string words = sentence(Label2.Caption());
    if (const char* line = litLineName())
        return words + line + "がそろいました。払い戻し " + coins(balance - balanceBefore) + "、手持ち " + coins(balance);
    return words + "はずれ。手持ち " + coins(balance);
}

void Form1::tellFortune()
{
    announce("今日の運勢 " + Label3.Caption());
}
