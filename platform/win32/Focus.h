// The keyboard focus inside a form: its tab order, and where the focus goes when it must move.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Win32Native.h"

namespace platform {

// Gives the control the focus now if its form is active, else as soon as the form is activated.
void focusControl(NativeForm& form, NativeControl& control);

// Tab and Shift+Tab: the next control in the tab order that is enabled and visible.
void moveFocusOnwards(NativeForm& form, const NativeControl* from, bool forward);

// A control that is about to be disabled passes the focus on, so that the keyboard keeps working.
void leaveDisabledControl(NativeControl& control);

// A control that is going away is no longer in the tab order nor remembered for the focus.
void forgetControl(NativeForm& form, const NativeControl& control);

// WM_ACTIVATE: the focus is kept while the form is inactive and given back when it is active again.
void rememberFocus(NativeForm& form);
void restoreFocus(NativeForm& form);

} // namespace platform
