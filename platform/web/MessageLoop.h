// The one event loop: what the user did, queued by the page, and the clocks' deadlines, taken in
// turn on the program's one thread. The page never calls into the program; the program waits for
// the page by suspending itself (ASYNCIFY) until the next deadline or the next event.
#pragma once

#include <functional>

namespace platform {

// Events from the page name the element they came from; whoever made the element listens here.
void listen(int elementId, std::function<void(int value)> onEvent);
void forget(int elementId);

// Runs the loop until done() says so, the program ends or the time (ms) is up.
void runLoopUntil(const std::function<bool()>& done, double milliseconds);

// Ends every loop, the outer one last.
void leaveAllLoops();

} // namespace platform
