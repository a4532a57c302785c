#include "MessageLoop.h"

#include "CanvasPixels.h"
#include "ClockScheduler.h"
#include "SystemTime.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

// The page's queue: the next event as its element and value, false when the queue is empty.
EM_JS(int, js_takeEvent, (int* element, int* value), {
    const event = RotamoPage.takeEvent();
    if (!event)
        return 0;
    HEAP32[element >> 2] = event.element;
    HEAP32[value >> 2] = event.value;
    return 1;
});

// Suspends the program until an event is queued or the time (ms, infinite when negative) is up.
// Meanwhile the browser paints what the program drew and handles the user's input. The page wakes
// the program from its timer or event itself (ASYNCIFY_IMPORTS in CMakeLists.txt).
EM_JS(void, js_waitForEvent, (double milliseconds), {
    Asyncify.handleSleep(function(wakeUp) { RotamoPage.waitForEvent(milliseconds, wakeUp); });
});

namespace platform {
namespace {

std::map<int, std::function<void(int)>>& listeners()
{
    static std::map<int, std::function<void(int)>> byElement;
    return byElement;
}

bool leaving = false;

constexpr double CountsPerMillisecond = double(SystemTime::CountsPerSecond / 1000);

// The page waits in milliseconds.
double nowMs()
{
    return double(programTime().now()) / CountsPerMillisecond;
}

// The clocks' wake-up, in the page's milliseconds; infinity while no clock runs.
double wakeMs()
{
    const std::optional<std::int64_t> wake = programTime().wake();
    return wake ? double(*wake) / CountsPerMillisecond : std::numeric_limits<double>::infinity();
}

// A tick may enter a loop of its own before the wake-up is set again; the wake-up then lies in the
// past, and this loop has the scheduler set it again rather than wait for nothing.
bool wakeCame()
{
    const std::optional<std::int64_t> wake = programTime().wake();
    return wake && *wake <= programTime().now();
}

// One event from the page's queue, delivered; false when there was none.
bool deliverOneEvent()
{
    int element = 0;
    int value = 0;
    if (!js_takeEvent(&element, &value))
        return false;
    const auto found = listeners().find(element);
    if (found != listeners().end()) {
        // The listener may forget itself while it runs.
        const std::function<void(int)> onEvent = found->second;
        onEvent(value);
    }
    return true;
}

} // namespace

void listen(int elementId, std::function<void(int)> onEvent)
{
    listeners()[elementId] = std::move(onEvent);
}

void forget(int elementId)
{
    listeners().erase(elementId);
}

void runLoopUntil(const std::function<bool()>& done, double milliseconds)
{
    ClockScheduler& scheduler = backend::clockScheduler();
    const double end = nowMs() + milliseconds;
    for (;;) {
        if (leaving || done())
            return;
        if (deliverOneEvent())
            continue;
        scheduler.raiseDueTicks(wakeCame());
        if (leaving || done())
            return;
        const double moment = nowMs();
        if (moment >= end)
            return;
        const double until = std::min(end, wakeMs());
        paintInvalidCanvases();
        js_waitForEvent(std::isinf(until) ? -1.0 : std::max(0.0, until - moment));
    }
}

void leaveAllLoops()
{
    leaving = true;
}

} // namespace platform
