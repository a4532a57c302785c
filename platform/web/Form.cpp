#include "Form.h"

#include "CanvasPixels.h"
#include "Control.h"
#include "EmbeddedFiles.h"
#include "MessageLoop.h"
#include "Page.h"
#include "SystemColours.h"
#include "WebNative.h"

namespace platform {

NativeForm::~NativeForm()
{
    forget(id);
    page::removeElement(id);
}

// The window's frame, caption and close box are the page's; its client area is laid out in pixels.
// A floating window is dragged by its title bar, never out of the page (page/script/WindowDragging.js).
Form::Form(const std::string& caption, int clientWidthTwips, int clientHeightTwips)
    : native_(std::make_unique<NativeForm>()), backColor_(SystemButtonFace)
{
    native_->caption = caption;
    native_->id = page::newForm(caption.c_str(), twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    native_->closedByUser = [this] { closedByUser(); };
    listen(native_->id, [this](int) { native_->closedByUser(); });
    setBackColor(backColor_);
}

Form::~Form() = default;

// A closed window comes back at the place of a new one. The page centres the game's window and
// opens the others beside its controls, where there is room (page/script/WindowPlacing.js): a page
// has no screen places, so the client's is not asked for.
// Shown, it comes to the front with the focus where it was last (WindowFocus.js), scaled to the page;
// the game's window takes focus and scale as the next frame is drawn (WindowFrames.js).
void Form::showWindow()
{
    native_->closed = false;
    page::showForm(native_->id);
}

bool Form::isShown() const
{
    return page::formShown(native_->id);
}

// The cells paint the form's colour where their pictures are transparent.
void Form::setBackColor(Colour colour)
{
    backColor_ = colour;
    native_->background = colour;
    page::setFormBackground(native_->id, rgbOf(colour));
    for (NativeControl* control : native_->controls)
        invalidate(*control);
}

// Nothing draws on the form itself, so its own text colour and font show nowhere.
void Form::setForeColor(Colour) {}
void Form::setFont(const FontSpec&) {}

void Form::setIcon(const std::string& resourceName)
{
    if (const EmbeddedFile* icon = embeddedFile(resourceName))
        page::setFormIcon(native_->id, icon->bytes, int(icon->size));
}

// The page moves the controls named after the window's others, in this order, which Tab follows.
void Form::setTabOrder(std::initializer_list<const Control*> controls)
{
    std::vector<int> ids;
    for (const Control* control : controls)
        ids.push_back(control->native().id);
    page::setTabOrder(native_->id, ids);
}

void Form::closeAsUser()
{
    closedByUser();
}

void Form::closedByUser()
{
    loaded_ = false;
    native_->closed = true;
    page::hideForm(native_->id);
    raiseEvent(closeHandler_);
}

// Told through the page's status region when the program next waits (page/script/StatusRegion.js).
void Form::tellScreenReader(const std::string& words)
{
    page::announce(words.c_str());
}

int shownWindowCount(const std::string& caption)
{
    return page::shownFormCount(caption.c_str());
}

} // namespace platform
