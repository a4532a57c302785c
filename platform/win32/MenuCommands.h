// The menu commands of every form, by their WM_COMMAND identifier.
#pragma once

#include <windows.h>

namespace platform {

// Chooses the command with this identifier; false when there is none.
bool chooseMenuCommand(UINT id);

} // namespace platform
