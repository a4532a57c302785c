// One program from units built at two optimisation levels, each with its own copy of the random
// engine's refill, an inline template that uses no stack: this unit is built at -Og and linked
// first, so the linker keeps its copy, which writes registers the other unit's copy leaves alone.
// drawFrom, built as the program is, calls that refill every 624 draws and must not count on its
// own copy's registers (cmake/toolchain-mingw64.cmake). Prints "same" and ends with 0 when every
// draw matches a reference engine's.
#include <cstdio>
#include <random>

unsigned drawFrom(std::mt19937& engine);

int main()
{
    constexpr int Draws = 5000; // eight refills
    std::mt19937 engine;
    std::mt19937 reference;
    for (int draw = 0; draw < Draws; ++draw) {
        if (drawFrom(engine) != reference()) {
            std::printf("draw %d differs\n", draw);
            return 1;
        }
    }
    std::printf("same\n");
    return 0;
}
