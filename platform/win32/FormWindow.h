// The top-level window of a form: made, sized to its client area, placed, and made anew after the
// user has closed it.
#pragma once

#include "Win32Native.h"

namespace platform {

// The form whose window this is now; null for any other window, and for one made anew since.
NativeForm* formOfWindow(HWND window);

// A hidden window at the system's default place.
HWND makeFormWindow(NativeForm& form);

// The window takes the size that gives its client area the form's size at the form's DPI.
void fitClientArea(NativeForm& form);

// The client area's top-left corner goes where the form asked, in twips from the screen's corner.
void moveClientToScreenPlace(NativeForm& form);

// A new window in place of one the user closed, placed by the system as a new window is; the
// controls, the menu bar, the caption and the icon move over.
void renewFormWindow(NativeForm& form);

// Places, fonts and shapes made again for a new DPI.
void applyDpi(NativeForm& form, UINT dpi);

// The form's icon at the sizes its DPI asks for, big and small.
void applyIcons(NativeForm& form);

} // namespace platform
