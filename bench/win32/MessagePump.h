// A plain Win32 message loop for a while: what the baseline programs, which have no game loop,
// run on.
#pragma once

namespace bench {

// Dispatches messages as they come until the time is up; a WM_QUIT on the way is posted again.
void pumpMessagesFor(int milliseconds);

} // namespace bench
