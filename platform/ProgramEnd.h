// Ending the program at once.
#pragma once

#include <functional>

namespace platform {

// Ends the program: no further event of any window runs.
void endProgram();

// True once the real ending has begun.
bool programHasEnded();

// Tests observe the end here instead of losing their process; an empty function restores the real end.
void setProgramEnder(std::function<void()> ender);

} // namespace platform
