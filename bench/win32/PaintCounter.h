// Counts the WM_PAINT messages this thread's loop takes, by window class, with the area each
// has to paint, without the windows' code taking part.
#pragma once

#include <map>
#include <string>

namespace bench {

class PaintCounter {
public:
    struct Tally {
        long paints = 0;
        long long pixels = 0;  // area of the update rectangles
    };

    PaintCounter();
    ~PaintCounter();
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    // One line per window class: paints and painted pixels per tick.
    void print(double ticks) const;

    std::map<std::string, Tally> tallies;
};

} // namespace bench
