// The message loop: messages, painting and the clocks' deadlines, waited for together.
#pragma once

namespace platform {

// Until WM_QUIT; returns its exit code.
int runMessageLoop();

// For the given time; a WM_QUIT met on the way is left for the outer loop.
void runMessageLoopFor(int milliseconds);

// While the system runs a loop of its own (a message box, the colour chooser, a menu, a window
// being moved), a coarse thread timer keeps the clocks ticking, as they do in the Qt build.
class ModalBeat {
public:
    ModalBeat();
    ~ModalBeat();
    ModalBeat(const ModalBeat&) = delete;
    ModalBeat& operator=(const ModalBeat&) = delete;
};

} // namespace platform
