// Stand-ins for the person at the screen: scripted dialog answers, a scripted random source,
// and a recorder for the end of the program.
#pragma once

#include "Dialogs.h"
#include "RandomSource.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Form1;

namespace platform {
class Image;
}

namespace testing {

// Answers every dialog from a script and remembers what was asked. Installs itself while alive.
class ScriptedDialogs : public platform::DialogResponder {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    std::deque<int> answers;  // message box answers, taken from the front
    std::deque<std::optional<platform::Colour>> colours;  // chooser results; nothing means Cancel
    std::function<int(const platform::MessageBoxRequest&)> fallback;  // used when answers run out

    std::vector<platform::MessageBoxRequest> boxes;
    std::vector<platform::Colour> chooserInitials;

    int answerMessageBox(const platform::MessageBoxRequest& request) override;
    std::optional<platform::Colour> answerColourChooser(platform::Colour initial) override;
};

// Draws the given numbers in turn; counts reseeds.
class ScriptedRandom : public platform::RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws);
    ~ScriptedRandom() override;

    void reseedFromClock() override { ++reseeds; }
    float draw() override;

    std::vector<float> draws;
    std::size_t next = 0;
    int reseeds = 0;
};

// Keeps every word the game tells a screen reader, in order. Listens while alive.
class HeardWords {
public:
    HeardWords();
    ~HeardWords();
    // What was told since the last call.
    std::vector<std::string> take();

private:
    std::vector<std::string> words_;
};

// Counts the times the program asked to end, instead of ending the test process.
class EndRecorder {
public:
    EndRecorder();
    ~EndRecorder();
    int count = 0;
};

// Stakes the given number of coins with BET.
void bet(Form1& game, int coins);

// Stops reels 1, 2 and 3 in that order.
void stopAllReels(Form1& game);

// Bets 3 and stops every reel before its first tick: the start-up symbols stand on the left
// diagonal, so the spin wins it.
void playStartUpWin(Form1& game);

// Ticks one reel's timer n times.
void tickReel(Form1& game, int reel, int ticks);

// The cell index that each reel shows in each row: IndexOfRow[reel - 1][row], row 0 the top.
constexpr int IndexOfRow[3][3] = {{2, 1, 0}, {0, 2, 1}, {0, 1, 2}};

// The cells of reel 1, 2 or 3.
const std::array<platform::Image, 3>& reelCells(const Form1& game, int reel);
std::array<platform::Image, 3>& reelCells(Form1& game, int reel);

// The cell in a row (0 top) of a reel (1 to 3).
platform::Image& cellAt(Form1& game, int row, int reel);

// The symbol a cell shows: the index of the holder whose picture it holds, or -1.
int symbolOf(const Form1& game, int reel, int index);

// Fills the nine cells from nine digits, top row first, left to right.
void layGrid(Form1& game, const std::string& digits);

// The symbols of the grid by row (0 top) and reel (0 left).
std::vector<std::vector<int>> grid(const Form1& game);

// Which lamps are lit, as a nine-character string of 0 and 1.
std::string litLamps(const Form1& game);

} // namespace testing
