// What a backend of the forms layer supplies to the toolkit-free part of it, besides implementing
// the controls declared in the layer's headers. Included by the layer only, never by the game.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "platform/internal/ is the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Dialogs.h"
#include "Events.h"
#include "Picture.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// The steady beat behind a Timer.
class Clock {
public:
    virtual ~Clock() = default;
    // Ticks every interval from now on, until stopped; a running clock starts its count again.
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual int interval() const = 0;
};

namespace backend {

std::unique_ptr<Clock> makeClock(Handler onTick);

// The system's own box and chooser; the toolkit-free part has already asked the test responder.
int showMessageBox(const MessageBoxRequest& request);
std::optional<Colour> showColourChooser(const Form& owner, Colour initial);

// Hides every window at once and leaves the event loop; the process then exits with code 0.
void endAtOnce();

// Decodes one of the program's embedded pictures with the system's own decoder; an empty
// image when there is no such picture.
PixelImage decodeEmbeddedPicture(const std::string& resourceName);

} // namespace backend
} // namespace platform
