// The one event loop: what the user did, queued by the page, and the clocks' deadlines, taken in
// turn on the program's one thread. The outermost loop returns to the browser between them, and
// the page calls its next turn at the next event or deadline; a loop inside a call (a box's)
// waits for the page by suspending the program (ASYNCIFY) until then.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include <functional>

namespace platform {

// Events from the page name the element they came from; whoever made the element listens here.
void listen(int elementId, std::function<void(int value)> onEvent);
void forget(int elementId);

// Runs the loop until done() says so, the program ends or the time (ms) is up.
void runLoopUntil(const std::function<bool()>& done, double milliseconds);

// The outermost loop, until the program ends: main() returns to the browser at once, its objects
// kept, and the loop's turns are called by the page.
void runOutermostLoop();

// Ends every loop, the outer one last.
void leaveAllLoops();

} // namespace platform
