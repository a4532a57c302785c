// Built as the program is; see mixed_levels_probe.cpp.
#include <random>

unsigned drawFrom(std::mt19937& engine)
{
    return engine();
}
