// The child windows of controls already gone. Destroyed one by one, each would be hidden, its
// form's area repainted and the focus looked at, a round of trips to the system per window; left
// in place, they go with their form's window when it is destroyed, or before the next message.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Win32Native.h"

namespace platform {

// The control is gone; its window stays, unseen by the layer, until one of the two below.
void retireWindow(NativeForm& form, HWND window);

// The form's window is about to be destroyed and takes its retired children along.
void forgetRetiredWindows(const NativeForm& form);

// Before any message is handled or the screen is brought up to date: a form that lives on loses
// the windows of its gone controls.
void destroyRetiredWindows();

} // namespace platform
