#include "Label.h"

#include "Brushes.h"
#include "ControlWindows.h"
#include "Fonts.h"
#include "GdiObjects.h"
#include "HighContrast.h"
#include "Win32Support.h"
#include "WindowState.h"

#include <oleacc.h>

namespace platform {
namespace {

// An opaque label in its own colours. With AutoSize it keeps its left and top edges and takes the
// width and height of its caption on one line.
class LabelView : public ControlView {
public:
    explicit LabelView(NativeControl& control) : control_(control) {}

    HBRUSH colours(HDC dc) override
    {
        SetTextColor(dc, toColorRef(labelTextColour(foreColour, background.colour())));
        SetBkColor(dc, toColorRef(background.colour()));
        SetBkMode(dc, OPAQUE);
        return background.handle();
    }

    void dpiChanged() override { fitIfAutoSized(); }
    void fontChanged() override { fitIfAutoSized(); }

    void setAutoSize(bool on)
    {
        autoSize = on;
        // Without word wrap while it sizes itself, so that the caption stays on one line.
        setClassStyle(control_, SS_TYPEMASK, on ? SS_LEFTNOWORDWRAP : SS_LEFT);
        repaintWhenShown(control_.hwnd);
        fitIfAutoSized();
    }

    // Before the form's first show, the size is taken with the place, as the window is made.
    std::optional<SIZE> ownSize() override
    {
        return autoSize ? std::optional<SIZE>(captionSize()) : std::nullopt;
    }

    void fitIfAutoSized()
    {
        if (!autoSize || !control_.form.childrenLaidOut)
            return;
        const SIZE size = captionSize();
        // Erased with the next paint, as a label shown or hidden is (setWindowVisible).
        SetWindowPos(control_.hwnd, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
    }

    Colour foreColour = SystemButtonText;
    ColourBrush background{SystemButtonFace};
    bool autoSize = false;

private:
    // Measured on the screen's DC while the window is not made yet.
    SIZE captionSize() const
    {
        const std::wstring caption = windowTextOf(control_);
        const gdi::WindowDc window(control_.hwnd);
        HDC dc = window.handle();
        HGDIOBJ old = SelectObject(dc, control_.font.handle() ? control_.font.handle() : GetStockObject(DEFAULT_GUI_FONT));
        RECT box{};
        DrawTextW(dc, caption.c_str(), int(caption.size()), &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_LEFT);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        return SIZE{box.right - box.left, metrics.tmHeight};
    }

    NativeControl& control_;
};

LabelView& labelView(const Control& control)
{
    return static_cast<LabelView&>(*control.native().view);
}

std::unique_ptr<NativeControl> makeLabel(Form& form)
{
    NativeForm& owner = form.native();
    auto native = std::make_unique<NativeControl>(owner, WindowPlan{L"STATIC", SS_LEFT | SS_NOPREFIX});
    native->accessibleRole = ROLE_SYSTEM_STATICTEXT;
    return native;
}

} // namespace

Label::Label(Form& form) : Control(makeLabel(form))
{
    native().view = std::make_unique<LabelView>(native());
}

void Label::showCaption()
{
    setWindowText(native(), toWide(caption_));
    labelView(*this).fitIfAutoSized();
}

void Label::setFont(const FontSpec& font)
{
    native().font.set(font, native().hwnd, native().form.dpi);
    labelView(*this).fitIfAutoSized();
}

void Label::setForeColor(Colour colour)
{
    labelView(*this).foreColour = colour;
    repaintWhenShown(native().hwnd);
}

void Label::setBackColor(Colour colour)
{
    labelView(*this).background.set(colour);
    repaintWhenShown(native().hwnd);
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    labelView(*this).setAutoSize(autoSize);
}

} // namespace platform
