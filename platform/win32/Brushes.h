// A brush of one of the layer's colours: the system's own brush for a system colour, else one
// made and owned here.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Units.h"

#include <windows.h>

namespace platform {

class ColourBrush {
public:
    explicit ColourBrush(Colour colour) { set(colour); }
    ~ColourBrush() { release(); }
    ColourBrush(const ColourBrush&) = delete;
    ColourBrush& operator=(const ColourBrush&) = delete;

    void set(Colour colour);
    Colour colour() const { return colour_; }
    // A system colour's brush is asked of the system each time: Windows keeps one brush that
    // follows the colour, but wine deletes it and makes a new one when the colour changes.
    HBRUSH handle() const;

private:
    void release();

    Colour colour_ = 0;
    HBRUSH brush_ = nullptr;
    bool owned_ = false;
};

} // namespace platform
