// The controls whose new look waits to be drawn, each once, in the order they changed. A turning
// reel changes three cells on every tick, and building a window changes each cell several times:
// the backends that draw their own cells draw them all in one pass when the loop is about to wait.
// Used by the backends only.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "platform/internal/ is the forms layer's own: the game includes only the headers in platform/"
#endif

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

template <typename Control>
class ChangedControls {
public:
    // False where the control waits already.
    bool add(Control& control)
    {
        if (std::find(controls_.begin(), controls_.end(), &control) != controls_.end())
            return false;
        controls_.push_back(&control);
        return true;
    }

    // Before the control goes.
    void remove(const Control& control)
    {
        controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
    }

    // Every waiting control, in the order it changed; none waits afterwards.
    std::vector<Control*> take() { return std::exchange(controls_, {}); }

private:
    // A handful at a time: those that changed since the loop last waited.
    std::vector<Control*> controls_;
};

} // namespace platform
