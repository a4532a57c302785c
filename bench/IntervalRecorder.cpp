#include "IntervalRecorder.h"

namespace bench {

void IntervalRecorder::restart()
{
    intervalsMs_.clear();
    previous_ = std::chrono::steady_clock::now();
}

void IntervalRecorder::tick()
{
    const auto now = std::chrono::steady_clock::now();
    intervalsMs_.push_back(std::chrono::duration<double, std::milli>(now - previous_).count());
    previous_ = now;
}

} // namespace bench
