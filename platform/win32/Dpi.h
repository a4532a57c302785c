// The DPI of a window's monitor and the sizes that follow from it. The per-monitor functions came
// with Windows 10; where the system lacks them, everything is at the system's one DPI.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include <windows.h>

namespace platform {

UINT dpiOfWindow(HWND window);

// The DPI of the monitor that holds the given point of the screen.
UINT dpiAtPoint(POINT point);

// The outer rectangle of a window whose client area is the given one.
RECT windowRectForClient(const RECT& client, DWORD style, DWORD exStyle, bool hasMenu, UINT dpi);

int systemMetric(int index, UINT dpi);

// A line one pixel wide at 96 DPI is as many whole pixels at this DPI, and never thinner than one.
int lineWidthAt(UINT dpi);

} // namespace platform
