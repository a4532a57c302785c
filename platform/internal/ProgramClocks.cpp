// The program's clocks, for a backend that keeps its Timers on the scheduler rather than on a
// toolkit's timers: such a backend builds this file in and supplies the scheduler's time.
#include "ClockScheduler.h"

namespace platform::backend {

ClockScheduler& clockScheduler()
{
    static ClockScheduler scheduler(schedulerTime());
    return scheduler;
}

std::unique_ptr<Clock> makeClock(Handler onTick)
{
    return std::make_unique<ScheduledClock>(std::move(onTick), clockScheduler());
}

} // namespace platform::backend
