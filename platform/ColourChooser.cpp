#include "ColourChooser.h"

#include "Dialogs.h"
#include "Form.h"

namespace platform {

ColourChooser::ColourChooser(Form& owner) : owner_(owner) {}

void ColourChooser::ShowColor()
{
    const Colour current = owner_.BackColor();
    color_ = chooseColour(owner_, current).value_or(current);
}

} // namespace platform
