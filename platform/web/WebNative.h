// What stands behind the layer's controls, forms and menu items in the page: the number of the
// element that the page's script made for each. Known to the web backend only, never to the game.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Control.h"
#include "Form.h"
#include "MenuItem.h"
#include "Units.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Picture;
struct NativeForm;

struct NativeControl {
    NativeControl(NativeForm& owner, int elementId) : form(owner), id(elementId) {}
    ~NativeControl();

    NativeForm& form;
    int id;
    bool visible = true;
    bool enabled = true;
    TwipsRect place{0, 0, 0, 0};
    // Cells and lamps: what their canvas shows.
    const Picture* picture = nullptr;
    bool framed = false;
    std::string prefix;
    Colour fill = 0;
    Colour border = SystemWindowText;
    // Canvases draw themselves again when their size or the form's background changes, once, when
    // the loop next waits (CanvasPixels.h).
    std::function<void(const NativeControl&)> repaint;
    bool invalid = false;
};

struct NativeForm {
    ~NativeForm();

    int id = 0;
    std::string caption;
    Colour background = SystemButtonFace;
    bool closed = false;  // by the user: the next Show makes the window anew
    std::vector<NativeControl*> controls;
    std::function<void()> closedByUser;
};

struct NativeMenuItem {
    ~NativeMenuItem();

    int id = 0;
    NativeForm* form = nullptr;
    bool command = false;
};

} // namespace platform
