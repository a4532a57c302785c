#include "RandomSource.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

class ClockSeededSource : public RandomSource {
public:
    void reseedFromClock() override
    {
        engine_.seed(std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    }

    // 24 random bits scaled by 2^-24: exact in a float and never 1.0.
    float draw() override { return float(engine_() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 engine_;
};

ClockSeededSource clockSource;
RandomSource* current = &clockSource;

} // namespace

void reseedRandomFromClock()
{
    current->reseedFromClock();
}

float drawRandom()
{
    return current->draw();
}

void setRandomSource(RandomSource* source)
{
    current = source ? source : &clockSource;
}

} // namespace platform
