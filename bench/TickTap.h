// Lets a benchmark see every tick of the reel timers, without the game's code taking part.
#pragma once

#include <functional>

class Form1;

namespace bench {

// Before each tick of reel r (0 to 2) the probe runs, then the game's own tick handler.
void tapReelTicks(Form1& game, std::function<void(int reel)> probe);

} // namespace bench
