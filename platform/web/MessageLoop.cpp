#include "MessageLoop.h"

#include "CanvasPixels.h"
#include "ClockScheduler.h"
#include "Page.h"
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

// The outermost loop's turns: the page calls the next one at the first event or when the time
// (ms, infinite when negative) is up; true when an event is queued already, for this turn to take.
EM_JS(void, js_startTurns, (), { RotamoPage.startTurns(function() { _rotamo_takeTurn(); }); });
EM_JS(int, js_returnUntil, (double milliseconds), { return RotamoPage.returnUntil(milliseconds) ? 1 : 0; });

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

// The events queued so far, then the due ticks; false once the loop is to end.
bool takePending(const std::function<bool()>& done)
{
    do {
        if (leaving || done())
            return false;
    } while (deliverOneEvent());
    backend::clockScheduler().raiseDueTicks(wakeCame());
    return !leaving && !done();
}

// The wait (ms) until the next wake-up or the loop's end; negative: until an event.
double millisecondsToWait(double end)
{
    const double until = std::min(end, wakeMs());
    return std::isinf(until) ? -1.0 : std::max(0.0, until - nowMs());
}

bool finished = false;

// A turn of the outermost loop: it returns to the browser between events and ticks instead of
// suspending, which would save and restore the whole stack at every wake-up. A box opened from
// an event or a tick suspends the turn in the box's own loop, as everywhere else.
void takeTurn()
{
    if (finished)
        return;
    const auto never = [] { return false; };
    for (;;) {
        if (!takePending(never))
            break;
        paintInvalidCanvases();
        if (!js_returnUntil(millisecondsToWait(std::numeric_limits<double>::infinity())))
            return;
    }
    finished = true;
    page::programFinished();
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
    const double end = nowMs() + milliseconds;
    while (takePending(done) && nowMs() < end) {
        paintInvalidCanvases();
        js_waitForEvent(millisecondsToWait(end));
    }
}

// main() gives the thread back with its objects alive: its frame stays on the stack, never
// unwound, and the page calls the first turn once the browser has had the thread. That turn
// paints the canvases: the program's start is two short tasks rather than one long one, and
// meanwhile the page's start pictures stand in the canvases' place (page/script/StartWindow.js).
void runOutermostLoop()
{
    js_startTurns();
    emscripten_exit_with_live_runtime();
}

void leaveAllLoops()
{
    leaving = true;
}

} // namespace platform

// What the page calls for each turn of the outermost loop.
extern "C" EMSCRIPTEN_KEEPALIVE void rotamo_takeTurn()
{
    platform::takeTurn();
}
