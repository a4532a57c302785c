#include "Image.h"

#include "Accessible.h"
#include "CellPainting.h"
#include "ControlWindows.h"
#include "Picture.h"
#include "PixelDrawing.h"
#include "Win32Support.h"

#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr const wchar_t* PictureClass = L"RotamoPicture";

// Paints the cell from an opaque image: the picture stretched nearest-neighbour over the form's
// background inside the frame, at the window's size in device pixels so that it stays crisp at
// any DPI. A reel shows the four pictures in turn, so the cell keeps each image it has made for
// its present size, background and frame, and makes them again only when one of those changes.
class PictureView : public ControlView {
public:
    explicit PictureView(NativeControl& control) : control_(control) {}

    void paint(HDC dc) { drawPixels(dc, composed()); }

    // A new picture is drawn at once through the window's own device context, rather than left to
    // a WM_PAINT of its own: a turning reel changes three cells on every tick, and each paint
    // message costs trips to the system. A window not on screen paints when it is shown.
    void showNewPicture()
    {
        if (!IsWindowVisible(control_.hwnd) || IsIconic(GetAncestor(control_.hwnd, GA_ROOT))) {
            InvalidateRect(control_.hwnd, nullptr, FALSE);
            return;
        }
        HDC dc = GetDC(control_.hwnd);
        paint(dc);
        ReleaseDC(control_.hwnd, dc);
    }

    void backgroundChanged() override { InvalidateRect(control_.hwnd, nullptr, FALSE); }
    void dpiChanged() override { InvalidateRect(control_.hwnd, nullptr, FALSE); }

    // The cell's name: "<prefix><what the picture shows>", for the picture shown now.
    void rename()
    {
        if (prefix.empty())
            return;
        const std::wstring name = prefix + (picture ? toWide(picture->description()) : std::wstring());
        if (name == control_.accessibleName)
            return;
        control_.accessibleName = name;
        announceNameChange(control_.hwnd);
    }

    const Picture* picture = nullptr;
    bool framed = false;
    std::wstring prefix;

private:
    // Kept by the picture's handle, not its address, which a later picture may take over.
    struct Made {
        std::uint32_t handle;
        PixelImage image;
    };

    const PixelImage& composed()
    {
        const SIZE size = clientSize(control_.hwnd);
        const COLORREF background = toColorRef(control_.form.background.colour());
        const int frame = framed ? std::max(1, int(std::lround(double(control_.form.dpi) / USER_DEFAULT_SCREEN_DPI))) : 0;
        if (size.cx != size_.cx || size.cy != size_.cy || background != background_ || frame != frame_) {
            made_.clear();
            size_ = size;
            background_ = background;
            frame_ = frame;
        }
        const std::uint32_t handle = picture ? picture->Handle() : 0;
        for (const Made& made : made_)
            if (made.handle == handle)
                return made.image;
        made_.push_back({handle, composeCell(picture ? &picture->pixels() : nullptr, rgbOf(background),
                                              int(size.cx), int(size.cy), frame)});
        return made_.back().image;
    }

    static std::uint32_t rgbOf(COLORREF colour)
    {
        return (std::uint32_t(GetRValue(colour)) << 16) | (std::uint32_t(GetGValue(colour)) << 8) | GetBValue(colour);
    }

    NativeControl& control_;
    std::vector<Made> made_;
    SIZE size_{};
    COLORREF background_ = 0;
    int frame_ = -1;
};

PictureView* viewOfWindow(HWND window)
{
    NativeControl* control = controlOf(window);
    return control ? static_cast<PictureView*>(control->view.get()) : nullptr;
}

LRESULT CALLBACK pictureProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // the picture covers every pixel
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (PictureView* view = viewOfWindow(window))
            view->paint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        if (PictureView* view = viewOfWindow(window))
            view->paint(reinterpret_cast<HDC>(wParam));
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

PictureView& viewOf(const Control& control)
{
    return static_cast<PictureView&>(*control.native().view);
}

std::unique_ptr<NativeControl> makePicture(Form& form)
{
    NativeForm& owner = form.native();
    const wchar_t* className = registerControlClass(PictureClass, pictureProcedure, CS_OWNDC);
    auto native = std::make_unique<NativeControl>(owner, makeChildWindow(owner, className, 0));
    native->textIsName = true;
    native->accessibleRole = ROLE_SYSTEM_GRAPHIC;
    return native;
}

} // namespace

Image::Image(Form& form) : Control(makePicture(form))
{
    native().view = std::make_unique<PictureView>(native());
}

Image::~Image() = default;

void Image::setPicture(const Picture* picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    viewOf(*this).picture = picture;
    viewOf(*this).showNewPicture();
    viewOf(*this).rename();
}

void Image::loadPicture(const std::string& resourceName, const std::string& description)
{
    owned_ = std::make_unique<Picture>(resourceName, description);
    setPicture(owned_.get());
}

void Image::setFramed(bool framed)
{
    viewOf(*this).framed = framed;
    InvalidateRect(native().hwnd, nullptr, FALSE);
}

void Image::setAccessiblePrefix(const std::string& prefix)
{
    viewOf(*this).prefix = toWide(prefix);
    viewOf(*this).rename();
}

} // namespace platform
