// The game as it ships, with two stand-ins so that a test can know what the player will hear: the
// consolations come from a scripted random source, and the reels turn by a known number of ticks
// once a spin starts, rather than by the clock, so that they stop where the test expects whenever
// its keys arrive. Each spin's turning done, a line "turned N" goes to the standard output, which
// the test waits for before it presses a STOP.
#include "Application.h"
#include "Form1.h"
#include "GameTestSupport.h"
#include "Timer.h"

#include <array>
#include <cstdio>

namespace {

// Every spin turns each reel through two rounds of its four symbols and on until it shows the
// start-up grid again, where it stops whenever its STOP comes: the grid wins the left diagonal at a
// bet of 3 and loses the middle row at a bet of 1.
constexpr int LeastTicks = 8;
constexpr int NeverMs = 24 * 60 * 60 * 1000;

class ScriptedTurns {
public:
    explicit ScriptedTurns(Form1& game) : game_(game), beat_(game)
    {
        for (platform::Timer* timer : {&game.Timer1, &game.Timer2, &game.Timer3})
            timer->setInterval(NeverMs);
        beat_.setInterval(15);
        beat_.setTickHandler([this] { step(); });
        beat_.setEnabled(true);
    }

private:
    bool showsStartUpGrid(const std::array<platform::Image, 3>& cells) const
    {
        for (int index = 0; index < 3; ++index)
            if (cells[index].picture() != game_.Image2[index].picture())
                return false;
        return true;
    }

    // One tick a beat of each reel still turning, as the reels' own timers would give them.
    void step()
    {
        if (!game_.spinning) {
            given_ = 0;
            told_ = false;
            return;
        }
        if (told_)
            return;
        platform::Timer* timers[3] = {&game_.Timer1, &game_.Timer2, &game_.Timer3};
        const std::array<platform::Image, 3>* reels[3] = {&game_.Image1, &game_.Image3, &game_.Image4};
        bool turning = false;
        for (int reel = 0; reel < 3; ++reel)
            if (given_ < LeastTicks || !showsStartUpGrid(*reels[reel])) {
                timers[reel]->tick();
                turning = true;
            }
        ++given_;
        if (!turning) {
            told_ = true;
            std::printf("turned %d\n", ++spins_);
            std::fflush(stdout);
        }
    }

    Form1& game_;
    platform::Timer beat_;
    int given_ = 0;
    bool told_ = false;
    int spins_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    platform::Application app(argc, argv);
    // 0.5 draws the consolation "元気出せよ" (index 4).
    testing::ScriptedRandom consolations({0.5f});
    Form1 game;
    ScriptedTurns turns(game);
    game.Show();
    return app.run();
}
