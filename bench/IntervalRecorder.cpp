#include "IntervalRecorder.h"

#include <QTimer>

namespace bench {
namespace {

constexpr double NanosecondsPerMillisecond = 1e6;

} // namespace

IntervalRecorder::IntervalRecorder(QTimer* timer)
{
    clock_.start();
    QObject::connect(timer, &QTimer::timeout, [this] { tick(); });
}

void IntervalRecorder::restart()
{
    intervalsMs_.clear();
    previousNs_ = clock_.nsecsElapsed();
}

void IntervalRecorder::tick()
{
    const qint64 now = clock_.nsecsElapsed();
    intervalsMs_.push_back(double(now - previousNs_) / NanosecondsPerMillisecond);
    previousNs_ = now;
}

} // namespace bench
