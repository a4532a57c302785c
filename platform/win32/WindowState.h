// A control's child window's text, state and class style: the window's once it is made, else the
// plan it will be made with (WindowPlan), so that setting them before the form is shown costs no
// trip to the system.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Win32Native.h"

#include <string>

namespace platform {

void setWindowText(NativeControl& control, const std::wstring& text);
std::wstring windowTextOf(const NativeControl& control);
bool windowEnabled(const NativeControl& control);
void setWindowEnabled(NativeControl& control, bool enabled);
bool windowVisible(const NativeControl& control);
void setWindowVisible(NativeControl& control, bool visible);
void setClassStyle(NativeControl& control, DWORD mask, DWORD style);

} // namespace platform
