// What screen readers hear of a control: the system's own accessible object, with the name,
// description and role that the layer set put over it.
#pragma once

#include "Win32Native.h"

namespace platform {

// Answers WM_GETOBJECT for the control's client area; 0 leaves it to the system.
LRESULT answerAccessibilityRequest(const NativeControl& control, WPARAM flags);

// Tells listening screen readers that the control's name has changed.
void announceNameChange(HWND window);

} // namespace platform
