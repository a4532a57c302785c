#include "Dpi.h"

#include "GdiObjects.h"
#include "SystemLibraries.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using MetricForDpiFunction = int(WINAPI*)(int, UINT);
// shcore's GetDpiForMonitor, with MDT_EFFECTIVE_DPI as its type.
using MonitorDpiFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int EffectiveDpi = 0;

UINT systemDpi()
{
    const gdi::WindowDc screen(nullptr);
    const UINT dpi = UINT(GetDeviceCaps(screen.handle(), LOGPIXELSY));
    return dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
}

} // namespace

UINT dpiOfWindow(HWND window)
{
    static const auto getDpiForWindow = systemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    const UINT dpi = getDpiForWindow ? getDpiForWindow(window) : 0;
    return dpi ? dpi : systemDpi();
}

UINT dpiAtPoint(POINT point)
{
    static const auto getDpiForMonitor = systemFunction<MonitorDpiFunction>(L"shcore.dll", "GetDpiForMonitor");
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (getDpiForMonitor &&
        SUCCEEDED(getDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTOPRIMARY), EffectiveDpi, &dpiX, &dpiY)) &&
        dpiY)
        return dpiY;
    return systemDpi();
}

RECT windowRectForClient(const RECT& client, DWORD style, DWORD exStyle, bool hasMenu, UINT dpi)
{
    static const auto adjustForDpi = systemFunction<AdjustForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
    RECT outer = client;
    if (!adjustForDpi || !adjustForDpi(&outer, style, hasMenu, exStyle, dpi)) {
        outer = client;
        AdjustWindowRectEx(&outer, style, hasMenu, exStyle);
    }
    return outer;
}

int systemMetric(int index, UINT dpi)
{
    static const auto metricForDpi = systemFunction<MetricForDpiFunction>(L"user32.dll", "GetSystemMetricsForDpi");
    return metricForDpi ? metricForDpi(index, dpi) : GetSystemMetrics(index);
}

int lineWidthAt(UINT dpi)
{
    return std::max(1, int(std::lround(double(dpi) / USER_DEFAULT_SCREEN_DPI)));
}

} // namespace platform
