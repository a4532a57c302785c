// The random source: reseeded from the clock, drawing single-precision numbers in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual float draw() = 0;
};

// The program's own source: a Mersenne twister seeded from the clock, each draw made from the
// top 24 of 32 random bits.
class ClockSeededSource : public RandomSource {
public:
    void reseedFromClock() override;
    float draw() override;

protected:
    // The next 32 random bits; tests put the extremes here.
    virtual std::uint32_t nextBits();

private:
    std::mt19937 engine_;
};

void reseedRandomFromClock();
float drawRandom();

// Tests script the source; null restores the clock-seeded one.
void setRandomSource(RandomSource* source);

} // namespace platform
