#include "Bench.h"

#include "Form1.h"

namespace bench {

bool showAndSettle(Form1& game)
{
    game.Show();
    if (!runUntilFirstFrame())
        return false;
    runEventLoopFor(SettleMs);
    return true;
}

void tapReelTicks(Form1& game, std::function<void(int reel)> probe)
{
    platform::Timer* const timers[3] = {&game.Timer1, &game.Timer2, &game.Timer3};
    void (Form1::*const handlers[3])() = {&Form1::Timer1_Timer, &Form1::Timer2_Timer, &Form1::Timer3_Timer};
    for (int reel = 0; reel < 3; ++reel)
        timers[reel]->setTickHandler([&game, probe, reel, handler = handlers[reel]] {
            probe(reel);
            (game.*handler)();
        });
}

} // namespace bench
