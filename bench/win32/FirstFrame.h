// Knows when the windows of this thread have painted their first frame, without their code taking
// part: a message hook sees every WM_PAINT the message loop takes. Once one has been painted and no
// window of the thread waits to be painted any more, the frame is complete; it is then pushed out
// to the display, as the system does when the thread next waits for messages.
#pragma once

#include <functional>

namespace bench {

class FirstFrameWatcher {
public:
    explicit FirstFrameWatcher(std::function<void()> onFirstFrame);
    ~FirstFrameWatcher();
    FirstFrameWatcher(const FirstFrameWatcher&) = delete;
    FirstFrameWatcher& operator=(const FirstFrameWatcher&) = delete;

    bool painted() const;
};

// Runs a message loop, given as a function that runs one for so many milliseconds, until the first
// frame; false if none came in time.
bool waitForFirstFrame(const std::function<void(int milliseconds)>& runLoopFor);

// A window that has not painted by then never will; the figure would be meaningless anyway.
constexpr int FirstFrameLimitMs = 20000;

// Ends the thread's message loop with exit code 1 once the limit has passed.
void quitAfterLimit();

} // namespace bench
