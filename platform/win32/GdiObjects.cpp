#include "GdiObjects.h"

#include "Win32Support.h"

namespace platform::gdi {
namespace {

long live = 0;

template <typename Handle> Handle counted(Handle made)
{
    if (made)
        ++live;
    return made;
}

} // namespace

HBRUSH solidBrush(COLORREF colour)
{
    return counted(CreateSolidBrush(colour));
}

HFONT font(const LOGFONTW& wanted)
{
    return counted(CreateFontIndirectW(&wanted));
}

HICON icon(const wchar_t* resourceId, int width, int height)
{
    return counted(static_cast<HICON>(LoadImageW(programModule(), resourceId, IMAGE_ICON, width, height, LR_DEFAULTCOLOR)));
}

void release(HGDIOBJ object)
{
    if (object && DeleteObject(object))
        --live;
}

void release(HICON icon)
{
    if (icon && DestroyIcon(icon))
        --live;
}

WindowDc::WindowDc(HWND window) : window_(window), dc_(counted(GetDC(window))) {}

WindowDc::~WindowDc()
{
    if (dc_ && ReleaseDC(window_, dc_))
        --live;
}

long liveObjects()
{
    return live;
}

} // namespace platform::gdi
