#include "Label.h"

namespace platform {

// The same caption again changes nothing on the screen, and a screen reader hears nothing new.
void Label::setCaption(const std::string& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    showCaption();
}

} // namespace platform
