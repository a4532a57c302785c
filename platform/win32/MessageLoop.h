// The message loop: messages, painting and the clocks' deadlines, waited for together.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

namespace platform {

// Until WM_QUIT; returns its exit code.
int runMessageLoop();

// For the given time; a WM_QUIT met on the way is left for the outer loop.
void runMessageLoopFor(int milliseconds);

// Only our own loop waits on the clocks' deadlines. While a handler runs, it may enter a loop of
// the system's own (a message box, the colour chooser, a menu, a window or a scroll bar dragged,
// a text selected by the mouse) that holds the thread until it ends. While one of these lives and a
// clock runs, a window timer keeps the clocks ticking, as they do in the Qt build. Our loop holds
// one around every message it hands on, so every loop entered from a handler is covered.
class ModalBeat {
public:
    ModalBeat();
    ~ModalBeat();
    ModalBeat(const ModalBeat&) = delete;
    ModalBeat& operator=(const ModalBeat&) = delete;
};

} // namespace platform
