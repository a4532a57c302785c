// The game window as it is built, before any code runs: every control's place, caption and font.
#include "Form1.h"

#include "Units.h"

#include <initializer_list>

using platform::FontSpec;
using platform::TwipsRect;

namespace {

constexpr int ScreenLeft = 1875;
constexpr int ScreenTop = 1635;

constexpr platform::Colour LightGrey = platform::rgb(0xC0, 0xC0, 0xC0);
constexpr platform::Colour Yellow = platform::rgb(0xFF, 0xFF, 0x00);
constexpr platform::Colour Black = platform::rgb(0x00, 0x00, 0x00);
constexpr platform::Colour Cyan = platform::rgb(0x00, 0xFF, 0xFF);

constexpr bool Bold = true;
constexpr bool Italic = true;

const char* const SymbolPictures[4] = {"bear.gif", "chick.gif", "penguin.gif", "pig.gif"};
const char* const SymbolNames[4] = {"くま", "ひよこ", "ペンギン", "ぶた"};

// Row tops of the cells; the cell indices of each reel map to rows differently.
constexpr int CellTops[3] = {1440, 2400, 3360};
// Indexed by i % 3 for the column and, in LampTops, by i / 3 for the row: lamp 5 stands at left
// 5280, top 2760.
constexpr int LampLefts[3] = {1320, 3360, 5280};
constexpr int LampTops[3] = {1800, 2760, 3600};

// Each row names its control by pointer to member, so the table can be constant and is bound to a
// form only when buildLayout or stackControls applies it to this.
struct ButtonRow {
    platform::CommandButton Form1::*button;
    const char* caption;
    TwipsRect place;
    FontSpec font;
    bool enabled;
};

struct LabelRow {
    platform::Label Form1::*label;
    const char* caption;
    TwipsRect place;
    FontSpec font;
};

struct ReelColumn {
    std::array<platform::Image, 3> Form1::*cells;
    int left;
    int width;
    // Indexed by cell index, giving the row. It must hold 0, 1 and 2 once each, or two cells land
    // on the same place and cellInRow finds none for the missing row.
    int rowOfIndex[3];  // row 0 is the top
};

// Row order is also stacking order, since stackControls walks this table and the last row ends in
// front. The three STOP buttons start disabled.
const ButtonRow Buttons[] = {
    {&Form1::Command1, "START!!", {480, 5280, 1575, 1095}, {14.25, Bold, Italic}, true},
    {&Form1::Command2, "STOP!", {480, 4440, 1935, 735}, {14.25, Bold, Italic}, false},
    {&Form1::Command3, "STOP!", {2520, 4440, 1815, 735}, {14.25, Bold, Italic}, false},
    {&Form1::Command4, "STOP!", {4440, 4440, 1815, 735}, {14.25, Bold, Italic}, false},
    {&Form1::Command5, "BET !!", {3480, 5760, 1575, 495}, {11.25, Bold, !Italic}, true},
};

const LabelRow Labels[] = {
    {&Form1::Label1, "←さぁ、はじめよう。", {2160, 6360, 2655, 375}, {12, Bold, !Italic}},
    {&Form1::Label2, "", {960, 1080, 2985, 315}, {15.75, Bold, !Italic}},
    {&Form1::Label3, "Label3", {0, 480, 3495, 615}, {14.25, Bold, !Italic}},
    {&Form1::Label4, "手持ち", {2280, 5880, 1215, 375}, {18, Bold, !Italic}},
    {&Form1::Label5, "ベッド数", {5280, 5760, 1455, 495}, {18, Bold, !Italic}},
    {&Form1::Label6, "手持ち↓↓", {2280, 5520, 1215, 375}, {9.75, Bold, !Italic}},
};

// Image1 counts from the bottom up, Image4 from the top down, and Image3 has its middle cell at
// index 2. The middle line is therefore Image1[1], Image3[2], Image4[1]. The line tests address
// cells by index, so changing a mapping here changes which rows they judge. Left and width repeat
// those of the STOP button under each reel.
const ReelColumn Reels[] = {
    {&Form1::Image1, 480, 1935, {2, 1, 0}},
    {&Form1::Image3, 2520, 1815, {0, 2, 1}},
    {&Form1::Image4, 4440, 1815, {0, 1, 2}},
};

constexpr int CellHeight = 975;
constexpr int HolderLefts[4] = {2160, 2880, 3600, 4320};
constexpr int HolderWidth = 600;
constexpr int HolderHeight = 480;
constexpr int LampWidth = 255;
constexpr int LampHeight = 375;

} // namespace

const char* const Form1::RowNames[3] = {"上", "中", "下"};

// Applies the tables first, then the texts for screen readers, the timer intervals, the stacking
// and the focus order. The cell and lamp prefixes depend on RowNames, and the cells' rows on
// Reels.
void Form1::buildLayout()
{
    setBackColor(LightGrey);
    setForeColor(Yellow);
    setFont({9, !Bold, Italic});
    setIcon("sun.ico");
    placeClientOnScreen(ScreenLeft, ScreenTop);

    for (const ButtonRow& row : Buttons) {
        platform::CommandButton& button = this->*row.button;
        button.setCaption(row.caption);
        button.place(row.place);
        button.setFont(row.font);
        button.setEnabled(row.enabled);
    }
    for (const LabelRow& row : Labels) {
        platform::Label& label = this->*row.label;
        label.place(row.place);
        label.setFont(row.font);
        label.setCaption(row.caption);
    }
    Label2.setForeColor(Black);
    Label2.setAutoSize(true);

    for (int s = 0; s < 4; ++s) {
        Image2[s].place({HolderLefts[s], 0, HolderWidth, HolderHeight});
        Image2[s].loadPicture(SymbolPictures[s], SymbolNames[s]);
        // The four symbols stay hidden and serve as the source from which tickReel copies pictures
        // into the cells.
        Image2[s].setVisible(false);
        Image2[s].setAccessiblePrefix("絵柄: ");
    }
    for (int reel = 0; reel < 3; ++reel) {
        const ReelColumn& column = Reels[reel];
        for (int index = 0; index < 3; ++index) {
            platform::Image& cell = (this->*column.cells)[index];
            // Position and spoken prefix both come from the row, not the index: index 0 of reel 1
            // has row 2, so it sits at top 3360 and is read as "リール1 下の段: ".
            const int row = column.rowOfIndex[index];
            cell.place({column.left, CellTops[row], column.width, CellHeight});
            cell.setFramed(true);
            cell.setAccessiblePrefix("リール" + std::to_string(reel + 1) + " " + RowNames[row] + "の段: ");
        }
    }
    for (int i = 0; i < 9; ++i) {
        Shape1[i].place({LampLefts[i % 3], LampTops[i / 3], LampWidth, LampHeight});
        Shape1[i].setFillColor(Cyan);
        // Lamps stay dark until payLine shows those of a winning line.
        Shape1[i].setVisible(false);
    }
    describeLamps();
    describeForScreenReaders();

    setIntervals(StartingSpeed);

    stackControls();
    setTabOrder({&Command1, &Command2, &Command3, &Command4, &Command5});
    // A STOP that goes grey hands the focus to the next STOP still turning, then to BET: never to
    // START, where the next Space would set every reel turning again.
    setFocusRing({&Command2, &Command3, &Command4}, &Command5);
    Command1.setFocus();
}

// Lamps are numbered row by row from the top left, as they are placed: lamp 5 has row 1 and column
// 2, so it reads "ランプ 中の段 右: 点灯" when lit.
void Form1::describeLamps()
{
    const char* const columns[3] = {"左", "中", "右"};
    for (int i = 0; i < 9; ++i) {
        const std::string where = std::string("ランプ ") + RowNames[i / 3] + "の段 " + columns[i % 3] + ": ";
        Shape1[i].setAccessibleStates(where + "点灯", where + "消灯");
    }
}

// Labels and buttons are read by their captions; these say what a bare number or STOP! is about.
void Form1::describeForScreenReaders()
{
    Command2.setAccessibleDescription("リール1を止める");
    Command3.setAccessibleDescription("リール2を止める");
    Command4.setAccessibleDescription("リール3を止める");
    Command5.setAccessibleDescription("コインを1枚賭ける");
    Label1.setAccessibleDescription("案内");
    Label2.setAccessibleDescription("結果");
    Label3.setAccessibleDescription("今日の運勢");
    Label4.setAccessibleDescription("手持ちのコイン");
    Label5.setAccessibleDescription("賭けたコイン");
}

// Searches the reel's mapping backwards, from row to index. reel counts from 1 and must be 1 to 3,
// as it is not checked; row counts from 0 at the top. cellInRow(2, 1) finds 1 at index 2 of {0, 2,
// 1} and returns Image3[2].
platform::Image& Form1::cellInRow(int reel, int row)
{
    const ReelColumn& column = Reels[reel - 1];
    for (int index = 0; index < 3; ++index)
        if (column.rowOfIndex[index] == row)
            return (this->*column.cells)[index];
    // Reached only for a row outside 0 to 2; the reel's first cell is returned so that the
    // reference is valid.
    return (this->*column.cells)[0];
}

// Back to front: each control brought forward lies above all brought before it.
void Form1::stackControls()
{
    for (int s = 0; s < 4; ++s)
        Image2[s].bringToFront();
    for (platform::Label* label : {&Label2, &Label1, &Label3})
        label->bringToFront();
    for (auto* cells : {&Image1, &Image3, &Image4})
        for (platform::Image& cell : *cells)
            cell.bringToFront();
    for (platform::Label* label : {&Label4, &Label5, &Label6})
        label->bringToFront();
    // Must follow the cells: each lamp lies inside a cell's rectangle and would be covered by it
    // otherwise. Lamp 0 at 1320, 1800 is within the top cell of reel 1.
    for (platform::Shape& lamp : Shape1)
        lamp.bringToFront();
    for (const ButtonRow& row : Buttons)
        (this->*row.button).bringToFront();
}
