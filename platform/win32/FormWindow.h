// The top-level window of a form: made, sized to its client area, and placed, also where the
// system puts a new window when it is shown again after the user closed it.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Win32Native.h"

#include <optional>

namespace platform {

// The form whose window this is now; null for any other window, and for one made anew since.
NativeForm* formOfWindow(HWND window);

// A hidden window at the system's default place.
HWND makeFormWindow(NativeForm& form);

// The window takes the size that gives its client area the form's size at the form's DPI.
void fitClientArea(NativeForm& form);

// A window with a screen place takes the DPI of the primary screen, where its place is measured,
// before its children and icons are made for it.
void takeDpiOfScreenPlace(NativeForm& form);

// As the window is shown: its size for the client area and its place, in one placement where the
// frame and the menu bar are as the system's estimate has them. Without a client place the system's
// own stays.
void placeForShowing(NativeForm& form, const std::optional<TwipsPoint>& clientPlace);

// The client area's top-left corner goes where the form asked, in twips from the screen's corner.
void moveClientToScreenPlace(NativeForm& form, TwipsPoint clientPlace);

// A hidden window the user closed goes where the system puts a new window, restored.
void placeAsNewWindow(NativeForm& form);

// Places, fonts, shapes and icons made again for a new DPI; the window's own size is the caller's.
void applyDpi(NativeForm& form, UINT dpi);

// The form's icon at the sizes its DPI asks for, big and small.
void applyIcons(NativeForm& form);

} // namespace platform
