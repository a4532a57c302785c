#include "Shape.h"

#include "CellPainting.h"
#include "ControlWindows.h"
#include "PixelDrawing.h"
#include "Win32Support.h"

#include <oleacc.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr const wchar_t* LampClass = L"RotamoLamp";

// A lamp is a filled circle with a solid outline, every pixel wholly one or the other. The window
// is clipped to exactly those pixels, so the cell below shows around the circle.
class LampView : public ControlView {
public:
    explicit LampView(NativeControl& control) : control_(control) {}

    void paint(HDC dc)
    {
        const SIZE size = clientSize(control_.hwnd);
        const std::vector<LampPixel> mask = lampPixels(int(size.cx), int(size.cy), lineWidth());
        const std::uint32_t fillPixel = opaque(fill);
        const std::uint32_t outlinePixel = opaque(border);
        PixelImage image{int(size.cx), int(size.cy), std::vector<std::uint32_t>(mask.size(), fillPixel)};
        for (std::size_t i = 0; i < mask.size(); ++i)
            if (mask[i] == LampPixel::Outline)
                image.pixels[i] = outlinePixel;
        drawPixels(dc, image);
    }

    // The window's region: the circle's pixels, row by row as runs.
    void clip()
    {
        const SIZE size = clientSize(control_.hwnd);
        const int width = int(size.cx);
        const std::vector<LampPixel> mask = lampPixels(width, int(size.cy), lineWidth());
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < width;) {
                auto inside = [&](int at) { return mask[std::size_t(y) * std::size_t(width) + std::size_t(at)] != LampPixel::Outside; };
                if (!inside(x)) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < width && inside(x))
                    ++x;
                HRGN run = CreateRectRgn(start, y, x, y + 1);
                CombineRgn(region, region, run, RGN_OR);
                DeleteObject(run);
            }
        // The window owns the region from here.
        SetWindowRgn(control_.hwnd, region, TRUE);
    }

    void dpiChanged() override { InvalidateRect(control_.hwnd, nullptr, FALSE); }

    Colour fill = rgb(255, 255, 255);
    Colour border = SystemWindowText;

private:
    int lineWidth() const
    {
        return std::max(1, int(std::lround(double(control_.form.dpi) / USER_DEFAULT_SCREEN_DPI)));
    }

    static std::uint32_t opaque(Colour colour)
    {
        const COLORREF value = toColorRef(colour);
        return 0xFF000000u | (std::uint32_t(GetRValue(value)) << 16) | (std::uint32_t(GetGValue(value)) << 8) |
               GetBValue(value);
    }

    NativeControl& control_;
};

LampView* viewOfWindow(HWND window)
{
    NativeControl* control = controlOf(window);
    return control ? static_cast<LampView*>(control->view.get()) : nullptr;
}

LRESULT CALLBACK lampProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        if (LampView* view = viewOfWindow(window))
            view->clip();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (LampView* view = viewOfWindow(window))
            view->paint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        if (LampView* view = viewOfWindow(window))
            view->paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_NCHITTEST:
        return HTTRANSPARENT;  // clicks go to the cell below, as the lamp is only a sign
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LampView& viewOf(const Control& control)
{
    return static_cast<LampView&>(*control.native().view);
}

std::unique_ptr<NativeControl> makeLamp(Form& form)
{
    NativeForm& owner = form.native();
    const wchar_t* className = registerControlClass(LampClass, lampProcedure);
    auto native = std::make_unique<NativeControl>(owner, makeChildWindow(owner, className, 0));
    native->textIsName = true;
    native->accessibleRole = ROLE_SYSTEM_GRAPHIC;
    return native;
}

} // namespace

Shape::Shape(Form& form) : Control(makeLamp(form))
{
    native().view = std::make_unique<LampView>(native());
}

void Shape::setFillColor(Colour colour)
{
    viewOf(*this).fill = colour;
    InvalidateRect(native().hwnd, nullptr, FALSE);
}

void Shape::setBorderColor(Colour colour)
{
    viewOf(*this).border = colour;
    InvalidateRect(native().hwnd, nullptr, FALSE);
}

} // namespace platform
