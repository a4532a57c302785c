// The child windows behind the controls: made on their form, found again from their handle.
#pragma once

#include "Win32Native.h"

namespace platform {

// A visible child of the form's window, clipped by its siblings so that overlaps paint right.
HWND makeChildWindow(NativeForm& form, const wchar_t* className, DWORD style, DWORD exStyle = 0);

// The control behind a child window of a form; null for any other window.
NativeControl* controlOf(HWND window);

} // namespace platform
