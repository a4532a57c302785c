// Translations between the layer's plain types and Win32's; used inside the Win32 backend only.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Units.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

// A colour as the system draws it: a system colour is looked up now.
COLORREF toColorRef(Colour colour);
// The same as a pixel's 0xRRGGBB.
std::uint32_t rgbOf(Colour colour);

// The layer's system colours, &H800000nn&, and the system's index nn (COLOR_BTNFACE and the like).
constexpr Colour SystemColourFlag = 0x80000000;
constexpr bool isSystemColour(Colour colour)
{
    return (colour & SystemColourFlag) != 0;
}
constexpr int systemColourIndex(Colour colour)
{
    return int(colour & 0xFF);
}
constexpr Colour systemColour(int index)
{
    return SystemColourFlag | Colour(index);
}

// Layout twips on a screen of the given DPI: 15 twips a pixel at 96 DPI.
int devicePixels(int twips, UINT dpi);
RECT devicePixels(const TwipsRect& place, UINT dpi);

// The module whose resources hold the pictures, the icon and the manifest: the executable.
HINSTANCE programModule();

// Registers one of the backend's own window classes, once; returns its name.
const wchar_t* registerWindowClass(const wchar_t* name, WNDPROC procedure, UINT style = 0);

// The resource name under which a file of resources/ is embedded: "bear.gif" is BEAR_GIF.
std::wstring resourceId(const std::string& fileName);

std::wstring windowText(HWND window);

// Asks for the window, children and all, to be painted again. A window not on the screen asks
// nothing: it is painted whole when it is shown, and each request would cost a trip to the system.
void repaintWhenShown(HWND window);

// Whether the key is held down as the message being handled was sent.
bool keyIsDown(int virtualKey);

} // namespace platform
