#include "RandomSource.h"

#include <chrono>

namespace platform {
namespace {

ClockSeededSource clockSource;
RandomSource* current = &clockSource;

} // namespace

void ClockSeededSource::reseedFromClock()
{
    engine_.seed(std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// 24 bits scaled by 2^-24 are exact in a float, so the largest draw is 1 - 2^-24, never 1.0.
float ClockSeededSource::draw()
{
    return float(nextBits() >> 8) * (1.0f / 16777216.0f);
}

std::uint32_t ClockSeededSource::nextBits()
{
    return std::uint32_t(engine_());
}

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
