// Start-up of the game window, its event wiring and the two caption-held numbers.
#include "Form1.h"

#include "Conversions.h"
#include "Form2.h"
#include "ProgramEnd.h"

namespace {

constexpr int ClientWidth = 6840;
constexpr int ClientHeight = 6990;

} // namespace

Form1::Form1() : platform::Form("今日の調子は？", ClientWidth, ClientHeight)
{
    buildLayout();
    connectHandlers();
}

Form1::~Form1() = default;

void Form1::connectHandlers()
{
    Command1.setClickHandler([this] { Command1_Click(); });
    Command2.setClickHandler([this] { Command2_Click(); });
    Command3.setClickHandler([this] { Command3_Click(); });
    Command4.setClickHandler([this] { Command4_Click(); });
    Command5.setClickHandler([this] { Command5_Click(); });
    Timer1.setTickHandler([this] { Timer1_Timer(); });
    Timer2.setTickHandler([this] { Timer2_Timer(); });
    Timer3.setTickHandler([this] { Timer3_Timer(); });
    osoi.setClickHandler([this] { osoi_Click(); });
    hutuu.setClickHandler([this] { hutuu_Click(); });
    hayai.setClickHandler([this] { hayai_Click(); });
    score.setClickHandler([this] { score_Click(); });
    color.setClickHandler([this] { color_Click(); });
    version.setClickHandler([this] { version_Click(); });
    fend.setClickHandler([this] { fend_Click(); });
    gamehelp.setClickHandler([this] { gamehelp_Click(); });
    // A game whose window is gone must not live on in its help window.
    setCloseHandler([] { platform::endProgram(); });
}

void Form1::Load()
{
    // pos1 alone walks the symbols for all three reels, so cell index k of every reel shows symbol k.
    for (int k = 0; k <= 2; ++k) {
        Image1[k].setPicture(Image2[pos1].picture());
        Image3[k].setPicture(Image2[pos1].picture());
        Image4[k].setPicture(Image2[pos1].picture());
        pos1 = std::int16_t(pos1 + 1);
    }
    (this->*StartingSpeed.item).setChecked(true);
    Label2.setVisible(false);
    Label3.setVisible(false);
    Label4.setCaption("20");
    Label5.setCaption("0");
}

double Form1::coinBalance() const
{
    return platform::parseDouble(Label4.Caption());
}

void Form1::writeCoinBalance(double balance)
{
    Label4.setCaption(platform::formatNumber(balance));
}

double Form1::betShown() const
{
    return platform::parseDouble(Label5.Caption());
}

void Form1::writeBet()
{
    Label5.setCaption(platform::formatInt16(betcount));
}
