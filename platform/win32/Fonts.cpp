#include "Fonts.h"

#include "FontFamilies.h"
#include "GdiObjects.h"
#include "Win32Support.h"

#include <cmath>
#include <set>

namespace platform {
namespace {

constexpr int PointsPerInch = 72;

int CALLBACK collectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found)
{
    reinterpret_cast<std::set<std::wstring>*>(found)->insert(font->lfFaceName);
    return 1;
}

} // namespace

// Asked for the Japanese character set only, so that a family listed here really has the glyphs.
std::set<std::wstring> installedJapaneseFamilies()
{
    std::set<std::wstring> found;
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    const gdi::WindowDc screen(nullptr);
    EnumFontFamiliesExW(screen.handle(), &wanted, collectFamily, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

std::wstring chooseFontFace(const std::set<std::wstring>& installed)
{
    for (const std::string& family : japaneseFontFamilies()) {
        std::wstring face = toWide(family);
        if (installed.count(face))
            return face;
    }
    return toWide(japaneseFontFamilies().front());
}

namespace {

HFONT makeFont(const FontSpec& wanted, UINT dpi)
{
    LOGFONTW font{};
    font.lfHeight = -fontPixelHeight(wanted.points, dpi);
    font.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = wanted.italic;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring& face = japaneseFontFace();
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return gdi::font(font);
}

} // namespace

const std::wstring& japaneseFontFace()
{
    static const std::wstring face = chooseFontFace(installedJapaneseFamilies());
    return face;
}

// 14.25 points are 19 pixels at 96 DPI; a size between two pixels goes to the nearer.
int fontPixelHeight(double points, UINT dpi)
{
    return int(std::lround(points * double(dpi) / PointsPerInch));
}

ControlFont::~ControlFont()
{
    gdi::release(font_);
}

void ControlFont::set(const FontSpec& wanted, HWND window, UINT dpi)
{
    own_ = true;
    if (window)
        make(wanted, window, dpi);
    else
        wanted_ = wanted;
}

void ControlFont::inherit(const FontSpec& wanted, HWND window, UINT dpi)
{
    if (!own_)
        make(wanted, window, dpi);
}

void ControlFont::makeForNewWindow(const FontSpec* formFont, UINT dpi)
{
    if (own_)
        make(wanted_, nullptr, dpi);
    else if (formFont)
        make(*formFont, nullptr, dpi);
}

void ControlFont::make(const FontSpec& wanted, HWND window, UINT dpi)
{
    wanted_ = wanted;
    HFONT old = font_;
    font_ = makeFont(wanted_, dpi);
    // Redrawn only where it shows: a window is painted whole when it is shown.
    if (window)
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), IsWindowVisible(window));
    gdi::release(old);
}

void ControlFont::remake(HWND window, UINT dpi)
{
    if (font_)
        make(wanted_, window, dpi);
}

} // namespace platform
