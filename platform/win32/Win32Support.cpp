#include "Win32Support.h"

#include <cwctype>

namespace platform {
namespace {

// The blue, green and red bytes of a colour that is not a system colour.
constexpr Colour RgbMask = 0xFFFFFF;
constexpr int TwipsPerInch = 1440;

} // namespace

std::wstring toWide(std::string_view text)
{
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

std::string toUtf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), length, nullptr, nullptr);
    return narrow;
}

COLORREF toColorRef(Colour colour)
{
    return isSystemColour(colour) ? GetSysColor(systemColourIndex(colour)) : colour & RgbMask;
}

std::uint32_t rgbOf(Colour colour)
{
    const COLORREF value = toColorRef(colour);
    return (std::uint32_t(GetRValue(value)) << 16) | (std::uint32_t(GetGValue(value)) << 8) | GetBValue(value);
}

int devicePixels(int twips, UINT dpi)
{
    return MulDiv(twips, int(dpi), TwipsPerInch);
}

RECT devicePixels(const TwipsRect& place, UINT dpi)
{
    const int left = devicePixels(place.left, dpi);
    const int top = devicePixels(place.top, dpi);
    return RECT{left, top, left + devicePixels(place.width, dpi), top + devicePixels(place.height, dpi)};
}

HINSTANCE programModule()
{
    return GetModuleHandleW(nullptr);
}

const wchar_t* registerWindowClass(const wchar_t* name, WNDPROC procedure, UINT style)
{
    WNDCLASSEXW windowClass{};
    if (!GetClassInfoExW(programModule(), name, &windowClass)) {
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = style;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = programModule();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name;
        RegisterClassExW(&windowClass);
    }
    return name;
}

std::wstring resourceId(const std::string& fileName)
{
    std::wstring id = toWide(fileName);
    for (wchar_t& c : id)
        c = c == L'.' ? L'_' : wchar_t(std::towupper(c));
    return id;
}

std::wstring windowText(HWND window)
{
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

void repaintWhenShown(HWND window)
{
    if (IsWindowVisible(window))
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool keyIsDown(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

} // namespace platform
