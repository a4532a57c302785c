// The menu commands of every form, by their WM_COMMAND identifier.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include <windows.h>

namespace platform {

// Chooses the command with this identifier; false when there is none.
bool chooseMenuCommand(UINT id);

} // namespace platform
