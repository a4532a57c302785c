// The child windows behind the controls: made on their form, found again from their handle.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Win32Native.h"

namespace platform {

// A visible child of the form's window, clipped by its siblings so that overlaps paint right.
HWND makeChildWindow(NativeForm& form, const wchar_t* className, DWORD style, DWORD exStyle = 0);

// Before its form's first show: the window goes in front of its siblings as the form is shown.
void raiseBeforeLayOut(NativeControl& control);

// At the form's first show: every child window made before takes its place, size and stacking in
// one pass; every planned one is made, with its font, behind those, in its stacking order.
void layOutChildWindows(NativeForm& form);

// The control behind a child window of a form; null for any other window.
NativeControl* controlOf(HWND window);

} // namespace platform
