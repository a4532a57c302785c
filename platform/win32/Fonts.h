// The game's Japanese Gothic font as the system has it, made at the DPI of the form it is on.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Units.h"

#include <windows.h>

#include <set>
#include <string>

namespace platform {

// The first of the game's font families that the system has installed with Japanese glyphs,
// found once by enumerating its fonts; the game's own family when none is.
const std::wstring& japaneseFontFace();

// The families the system has with Japanese glyphs, by enumeration.
std::set<std::wstring> installedJapaneseFamilies();
// The first of the game's families among those installed; the game's own when none is.
std::wstring chooseFontFace(const std::set<std::wstring>& installed);

// The character height in device pixels of a font of the given points.
int fontPixelHeight(double points, UINT dpi);

// A control's font: remembers its size in points so that it can be made again for a new DPI.
class ControlFont {
public:
    ControlFont() = default;
    ~ControlFont();
    ControlFont(const ControlFont&) = delete;
    ControlFont& operator=(const ControlFont&) = delete;

    // Makes the font and gives it to the window; a window not made yet gets it as it is made.
    void set(const FontSpec& wanted, HWND window, UINT dpi);
    // The form's font, for a control that has none of its own.
    void inherit(const FontSpec& wanted, HWND window, UINT dpi);
    // Made again for a new DPI; nothing while no font was made.
    void remake(HWND window, UINT dpi);
    // For a window about to be made: its own font, else the form's if it has one; none else.
    void makeForNewWindow(const FontSpec* formFont, UINT dpi);

    HFONT handle() const { return font_; }

private:
    void make(const FontSpec& wanted, HWND window, UINT dpi);

    FontSpec wanted_{};
    HFONT font_ = nullptr;
    bool own_ = false;
};

} // namespace platform
