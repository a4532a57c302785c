#include "SystemTime.h"

#include "ClockScheduler.h"

#include <emscripten.h>

namespace platform {

// The page's clock counts milliseconds, with a fraction finer than the clocks need.
std::int64_t SystemTime::now() const
{
    return std::int64_t(emscripten_get_now() * double(CountsPerSecond / 1000));
}

SystemTime& programTime()
{
    static SystemTime time;
    return time;
}

SchedulerTime& backend::schedulerTime()
{
    return programTime();
}

} // namespace platform
