// The reels' beat: each Timer's clock is one of the scheduler's.
#include "Backend.h"
#include "ClockScheduler.h"

namespace platform {
namespace {

class WebClock : public Clock {
public:
    explicit WebClock(Handler onTick) : clock_(std::move(onTick)) {}

    void start(int milliseconds) override { clock_.start(milliseconds); }
    void stop() override { clock_.stop(); }
    bool isRunning() const override { return clock_.isRunning(); }
    int interval() const override { return clock_.interval(); }

private:
    ScheduledClock clock_;
};

} // namespace

namespace backend {

std::unique_ptr<Clock> makeClock(Handler onTick)
{
    return std::make_unique<WebClock>(std::move(onTick));
}

} // namespace backend
} // namespace platform
