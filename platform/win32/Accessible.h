// What screen readers hear of a form and its controls. A control window's object is the system's
// own with the name, description and role the layer set put over it; the form's client object has
// the controls the form draws as children of its own beside its child windows.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Win32Native.h"

namespace platform {

// Answer WM_GETOBJECT for the client area of a control's window and of a form's; 0 leaves it to
// the system.
LRESULT answerAccessibilityRequest(const NativeControl& control, WPARAM flags);
LRESULT answerFormAccessibilityRequest(HWND form, WPARAM flags);

// A drawn control's child id in its form's client object, as screen readers are told it; the
// form's child windows follow the drawn controls. CHILDID_SELF for a control with a window.
LONG accessibleChildId(const NativeControl& control);

// Tells listening screen readers that something about the control has changed.
void announce(DWORD event, const NativeControl& control);
void announceNameChange(const NativeControl& control);

} // namespace platform
