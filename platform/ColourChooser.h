// The colour chooser of a form.
#pragma once

#include "Units.h"

namespace platform {

class Form;

class ColourChooser {
public:
    explicit ColourChooser(Form& owner);

    // Modal; returns once the chooser is closed, by OK or by Cancel. It opens with the owner's
    // current background selected, and a cancel leaves Color at that colour.
    void ShowColor();

    Colour Color() const { return color_; }

private:
    Form& owner_;
    Colour color_ = 0;
};

} // namespace platform
