// Translations between the layer's plain types and Win32's; used inside the Win32 backend only.
#pragma once

#include "Units.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

// A colour as the system draws it: a system colour is looked up now.
COLORREF toColorRef(Colour colour);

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

// The resource name under which a file of resources/ is embedded: "bear.gif" is BEAR_GIF.
std::wstring resourceId(const std::string& fileName);

std::wstring windowText(HWND window);

} // namespace platform
