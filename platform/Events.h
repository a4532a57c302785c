// Every handler of the game runs through here, so that nothing runs once the program has ended.
#pragma once

#include <functional>

namespace platform {

using Handler = std::function<void()>;

// Runs the handler unless the program has ended or there is none.
void raiseEvent(const Handler& handler);

} // namespace platform
