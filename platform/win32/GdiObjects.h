// Every GDI object the backend makes, and every device context it borrows, goes through here and
// is counted: on Windows a process that holds 10,000 of them can draw no more, so the backend's
// tests require the count flat over ticks, colour changes, new DPIs and windows made anew.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include <windows.h>

namespace platform::gdi {

HBRUSH solidBrush(COLORREF colour);
HFONT font(const LOGFONTW& wanted);
// One of the program's embedded icons at the given size.
HICON icon(const wchar_t* resourceId, int width, int height);

// Deletes what was made above; null is let be.
void release(HGDIOBJ object);
void release(HICON icon);

// A window's device context (null: the screen's), given back when this goes.
class WindowDc {
public:
    explicit WindowDc(HWND window);
    ~WindowDc();
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC handle() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Objects made here and not yet deleted, with the device contexts not yet given back.
long liveObjects();

} // namespace platform::gdi
