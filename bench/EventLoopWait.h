// Runs the event loop for a while, so that timers and painting go on as in the real program.
#pragma once

namespace bench {

void runEventLoopFor(int milliseconds);

} // namespace bench
