// Records the intervals between the ticks of one timer.
#pragma once

#include <QElapsedTimer>
#include <vector>

class QTimer;

namespace bench {

class IntervalRecorder {
public:
    explicit IntervalRecorder(QTimer* timer);
    IntervalRecorder(const IntervalRecorder&) = delete;
    IntervalRecorder& operator=(const IntervalRecorder&) = delete;

    // Forgets what was recorded; the next interval is counted from now.
    void restart();

    const std::vector<double>& intervalsMs() const { return intervalsMs_; }

private:
    void tick();

    QElapsedTimer clock_;
    qint64 previousNs_ = 0;
    std::vector<double> intervalsMs_;
};

} // namespace bench
