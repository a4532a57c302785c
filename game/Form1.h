// The game window: the whole game, its controls, its state and its event handlers.
#pragma once

#include "ColourChooser.h"
#include "CommandButton.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "MenuItem.h"
#include "Shape.h"
#include "Timer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Form2;

class Form1 : public platform::Form {
public:
    Form1();
    ~Form1() override;

    // Controls, under their window names. Control arrays are indexed from 0.
    platform::CommandButton Command1{*this};  // START
    platform::CommandButton Command2{*this};  // STOP, reel 1
    platform::CommandButton Command3{*this};  // STOP, reel 2
    platform::CommandButton Command4{*this};  // STOP, reel 3
    platform::CommandButton Command5{*this};  // BET
    platform::Label Label1{*this};            // prompt
    platform::Label Label2{*this};            // result
    platform::Label Label3{*this};            // fortune
    platform::Label Label4{*this};            // coin balance
    platform::Label Label5{*this};            // bet count
    platform::Label Label6{*this};            // caption over the balance
    std::array<platform::Image, 3> Image1{*this, *this, *this};           // cells of reel 1
    std::array<platform::Image, 3> Image3{*this, *this, *this};           // cells of reel 2
    std::array<platform::Image, 3> Image4{*this, *this, *this};           // cells of reel 3
    std::array<platform::Image, 4> Image2{*this, *this, *this, *this};    // the four symbols, hidden
    std::array<platform::Shape, 9> Shape1{*this, *this, *this, *this, *this,
                                          *this, *this, *this, *this};    // lamps
    platform::Timer Timer1{*this};
    platform::Timer Timer2{*this};
    platform::Timer Timer3{*this};
    platform::ColourChooser CommonDialog1{*this};

    // The menu bar.
    platform::MenuItem file{*this, "(ファイル)"};
    platform::MenuItem score{file, "スコア表示"};
    platform::MenuItem levelo{file, "はやさ", platform::MenuItem::Submenu};
    platform::MenuItem osoi{levelo, "おそい"};
    platform::MenuItem hutuu{levelo, "ふつう"};
    platform::MenuItem hayai{levelo, "はやい"};
    platform::MenuItem color{file, "色のせってい"};
    platform::MenuItem separate{file, "-"};
    platform::MenuItem fend{file, "終了"};
    platform::MenuItem help{*this, "(ヘルプ)"};
    platform::MenuItem gamehelp{help, "あそびかた"};
    platform::MenuItem version{help, "バージョン情報"};

    // Game state. The coin balance and the bet live in Label4 and Label5.
    std::int16_t betcount = 0;
    std::int16_t luck = 0;
    bool spinning = false;
    std::int16_t pos1 = 0;
    std::int16_t pos2 = 0;
    std::int16_t pos3 = 0;
    std::array<std::string, 9> msgs;
    std::string msgno;

    // Event handlers.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void osoi_Click();
    void hutuu_Click();
    void hayai_Click();
    void score_Click();
    void color_Click();
    void version_Click();
    void fend_Click();
    void gamehelp_Click();

    void StartSpin();
    void JudgeLines();

    // The how-to-play window, once opened.
    Form2* helpWindow() const { return form2_.get(); }

    // A line of the pay table: its bet, cells, text, payout, luck points, lamps and name.
    struct PayLine;

protected:
    void Load() override;

private:
    // A reel speed: its item in the はやさ menu and the three reels' intervals in ms.
    struct ReelSpeed {
        platform::MenuItem Form1::*item;
        int intervals[3];
    };
    static const ReelSpeed Speeds[3];
    // The speed the game starts at, checked in the menu.
    static const ReelSpeed& StartingSpeed;
    // The rows' words, the top first: the cells and the lamps are named by them, and the reels told.
    static const char* const RowNames[3];

    void buildLayout();
    void connectHandlers();
    void describeLamps();
    void describeForScreenReaders();
    void stackControls();
    // The cell of a reel (1 to 3) in a row (0 the top), as the layout places them.
    platform::Image& cellInRow(int reel, int row);

    // What a screen reader tells the player after each step, besides what it reads of the focus.
    void tellStart();
    void tellBet();
    void tellSpinStarted();
    void tellReelStopped(int reel, bool spinEnded, double balanceBefore);
    void tellFortune();
    std::string resultInWords(double balanceBefore) const;
    void stopAndTell(void (Form1::*stopClick)(), int reel);

    void setSpeed(platform::MenuItem Form1::*chosen);
    void setIntervals(const ReelSpeed& speed);
    void stopReel(platform::Timer& timer, platform::CommandButton& stopButton);
    void tickReel(std::array<platform::Image, 3>& cells, std::int16_t& position);

    double coinBalance() const;
    void writeCoinBalance(double balance);
    double betShown() const;
    void writeBet();
    bool sameSymbol(const platform::Image& a, const platform::Image& b) const;
    bool lineMatches(const PayLine& line) const;
    void payLine(const PayLine& line);
    // The name of the line whose lamps are lit, as the how-to-play text names it; null when none is.
    const char* litLineName() const;
    void showConsolation();

    std::unique_ptr<Form2> form2_;
};
