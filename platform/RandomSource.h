// The random source: reseeded from the clock, drawing single-precision numbers in [0, 1).
#pragma once

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual float draw() = 0;
};

void reseedRandomFromClock();
float drawRandom();

// Tests script the source; null restores the clock-seeded one.
void setRandomSource(RandomSource* source);

} // namespace platform
