// Records the intervals between the ticks of one timer.
#pragma once

#include <chrono>
#include <vector>

namespace bench {

class IntervalRecorder {
public:
    IntervalRecorder() { restart(); }

    // Forgets what was recorded; the next interval is counted from now.
    void restart();

    // One tick, now.
    void tick();

    const std::vector<double>& intervalsMs() const { return intervalsMs_; }

private:
    std::chrono::steady_clock::time_point previous_;
    std::vector<double> intervalsMs_;
};

} // namespace bench
