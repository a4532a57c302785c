// A shape control drawn as a filled circle with a one-pixel outline, centred in its box.
#pragma once

#include "Control.h"

#include <string>

namespace platform {

class Form;

class Shape : public Control {
public:
    Shape(Form& form);  // implicit, so that a form can fill an array of them

    // A lamp is lit while visible; its accessible name says which, with the given words.
    void setVisible(bool visible);
    void setAccessibleStates(const std::string& whenShown, const std::string& whenHidden);

    void setFillColor(Colour colour);
    void setBorderColor(Colour colour);

private:
    void describe();
    std::string whenShown_;
    std::string whenHidden_;
};

} // namespace platform
