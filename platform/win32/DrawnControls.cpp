#include "DrawnControls.h"

#include "Accessible.h"
#include "ChangedControls.h"
#include "GdiObjects.h"
#include "PixelDrawing.h"
#include "RetiredWindows.h"
#include "Win32Support.h"

#include <algorithm>

namespace platform {
namespace {

bool isOwnPixel(std::uint32_t pixel)
{
    return (pixel >> 24) >= 0x80;
}

bool contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

const PixelImage* pixelsOf(NativeControl& control)
{
    const PixelImage* image = control.view ? control.view->pixels() : nullptr;
    const bool fits = image && image->width == control.box.right - control.box.left &&
                      image->height == control.box.bottom - control.box.top;
    return fits ? image : nullptr;
}

// The shown drawn controls that meet the area, from the back to the front, starting at the
// frontmost one that fills all of the area with pixels of its own: nothing behind it shows.
std::vector<NativeControl*> layersOver(const NativeForm& form, const RECT& area)
{
    std::vector<NativeControl*> layers;
    for (NativeControl* control : form.drawOrder) {
        RECT shared;
        if (!control->shown || !IntersectRect(&shared, &control->box, &area))
            continue;
        if (control->view->opaque() && contains(control->box, area))
            layers.clear();
        layers.push_back(control);
    }
    return layers;
}

// The layer's own pixels that fall inside the area, onto a canvas of the area's size.
void overlay(PixelImage& canvas, const RECT& area, NativeControl& layer)
{
    const PixelImage* image = pixelsOf(layer);
    RECT shared;
    if (!image || !IntersectRect(&shared, &layer.box, &area))
        return;
    for (LONG y = shared.top; y < shared.bottom; ++y)
        for (LONG x = shared.left; x < shared.right; ++x) {
            const std::uint32_t pixel = image->at(int(x - layer.box.left), int(y - layer.box.top));
            if (isOwnPixel(pixel))
                canvas.pixels[std::size_t(y - area.top) * std::size_t(canvas.width) + std::size_t(x - area.left)] =
                    Opaque | pixel;
        }
}

// Everything drawn in the area, put together over the form's background first, so that no
// pixel shows twice.
void composeArea(const NativeForm& form, HDC dc, const RECT& area, const std::vector<NativeControl*>& layers)
{
    const int width = int(area.right - area.left);
    const int height = int(area.bottom - area.top);
    PixelImage canvas{width, height,
                      std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height),
                                                 Opaque | rgbOf(form.background.colour()))};
    for (NativeControl* layer : layers)
        overlay(canvas, area, *layer);
    drawPixels(dc, canvas, area.left, area.top);
}

// An opaque control that fills the area goes on straight from its own image, row band by row
// band: only a band that a control in front of it reaches is put together first (a cell shares
// a row with the next, a lit lamp lies on a cell).
void drawArea(const NativeForm& form, HDC dc, const RECT& area)
{
    const std::vector<NativeControl*> layers = layersOver(form, area);
    if (layers.empty())
        return;
    NativeControl& bottom = *layers.front();
    const PixelImage* image = pixelsOf(bottom);
    if (!image || !bottom.view->opaque() || !EqualRect(&bottom.box, &area)) {
        composeArea(form, dc, area, layers);
        return;
    }
    std::vector<LONG> cuts{area.top, area.bottom};
    for (std::size_t i = 1; i < layers.size(); ++i) {
        cuts.push_back(std::clamp(layers[i]->box.top, area.top, area.bottom));
        cuts.push_back(std::clamp(layers[i]->box.bottom, area.top, area.bottom));
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const RECT band{area.left, cuts[i], area.right, cuts[i + 1]};
        const bool reached = std::any_of(layers.begin() + 1, layers.end(), [&](const NativeControl* front) {
            RECT shared;
            return IntersectRect(&shared, &front->box, &band) != FALSE;
        });
        if (reached)
            composeArea(form, dc, band, layersOver(form, band));
        else
            drawRows(dc, *image, int(band.top - area.top), int(band.bottom - band.top), band.left, band.top);
    }
}

// A hidden window is painted whole when it is shown; until then nothing need be marked.
bool onScreen(const NativeForm& form)
{
    return form.hwnd && IsWindowVisible(form.hwnd) && !IsIconic(form.hwnd);
}

ChangedControls<NativeControl>& changedControls()
{
    static ChangedControls<NativeControl> changed;
    return changed;
}

// The changed controls of one form, through one DC of its window.
void drawOnForm(NativeForm& form, const std::vector<NativeControl*>& changed)
{
    if (!onScreen(form))
        return;
    const gdi::WindowDc dc(form.hwnd);
    for (const NativeControl* control : changed)
        if (&control->form == &form && control->shown)
            drawArea(form, dc.handle(), control->box);
}

} // namespace

NativeControl::NativeControl(NativeForm& owner) : form(owner), drawn(true)
{
    form.controls.push_back(this);
    form.drawn.push_back(this);
    form.drawOrder.push_back(this);
}

void placeDrawn(NativeControl& control, bool repaint)
{
    const RECT box = devicePixels(control.place, control.form.dpi);
    if (EqualRect(&box, &control.box))
        return;
    if (repaint)
        repaintDrawn(control);
    control.box = box;
    if (repaint)
        repaintDrawn(control);
    announce(EVENT_OBJECT_LOCATIONCHANGE, control);
}

void showDrawn(NativeControl& control, bool shown)
{
    if (control.shown == shown)
        return;
    if (!shown)
        repaintDrawn(control);
    control.shown = shown;
    if (shown)
        repaintDrawn(control);
    announce(shown ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, control);
}

void bringDrawnToFront(NativeControl& control)
{
    std::vector<NativeControl*>& order = control.form.drawOrder;
    order.erase(std::remove(order.begin(), order.end(), &control), order.end());
    order.push_back(&control);
    repaintDrawn(control);
}

void repaintDrawn(const NativeControl& control)
{
    if (control.shown && onScreen(control.form))
        InvalidateRect(control.form.hwnd, &control.box, TRUE);
}

// Only a place in the list: nothing is asked of the system until the loop waits.
void drawSoon(NativeControl& control)
{
    changedControls().add(control);
}

void drawChangedControls()
{
    destroyRetiredWindows();
    const std::vector<NativeControl*> changed = changedControls().take();
    std::vector<NativeForm*> forms;
    for (NativeControl* control : changed)
        if (std::find(forms.begin(), forms.end(), &control->form) == forms.end())
            forms.push_back(&control->form);
    for (NativeForm* form : forms)
        drawOnForm(*form, changed);
}

void eraseAroundDrawn(const NativeForm& form, HDC dc)
{
    RECT client;
    GetClientRect(form.hwnd, &client);
    const int saved = SaveDC(dc);
    for (const NativeControl* control : form.drawOrder)
        if (control->shown)
            ExcludeClipRect(dc, control->box.left, control->box.top, control->box.right, control->box.bottom);
    FillRect(dc, &client, form.background.handle());
    RestoreDC(dc, saved);
}

// Each shown control's part of the area, once: a part inside one already drawn was drawn with it.
void paintDrawn(const NativeForm& form, HDC dc, const RECT& area)
{
    std::vector<RECT> drawn;
    for (const NativeControl* control : form.drawOrder) {
        RECT part;
        if (!control->shown || !IntersectRect(&part, &control->box, &area))
            continue;
        if (std::any_of(drawn.begin(), drawn.end(), [&](const RECT& done) { return contains(done, part); }))
            continue;
        drawArea(form, dc, part);
        drawn.push_back(part);
    }
}

NativeControl* drawnControlAt(const NativeForm& form, POINT point)
{
    for (auto at = form.drawOrder.rbegin(); at != form.drawOrder.rend(); ++at) {
        NativeControl& control = **at;
        if (!control.shown || !PtInRect(&control.box, point))
            continue;
        const PixelImage* image = pixelsOf(control);
        if (image && isOwnPixel(image->at(int(point.x - control.box.left), int(point.y - control.box.top))))
            return &control;
    }
    return nullptr;
}

void forgetDrawn(NativeControl& control)
{
    repaintDrawn(control);
    changedControls().remove(control);
    NativeForm& form = control.form;
    form.drawn.erase(std::remove(form.drawn.begin(), form.drawn.end(), &control), form.drawn.end());
    form.drawOrder.erase(std::remove(form.drawOrder.begin(), form.drawOrder.end(), &control), form.drawOrder.end());
}

} // namespace platform
