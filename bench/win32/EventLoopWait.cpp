#include "EventLoopWait.h"

#include "Application.h"

namespace bench {

// The game's own message loop, timers and all.
void runEventLoopFor(int milliseconds)
{
    platform::processEventsFor(milliseconds);
}

} // namespace bench
