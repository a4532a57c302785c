#include "BenchOptions.h"

#include <cstdlib>
#include <string>

namespace bench {

int intOption(int argc, char** argv, const char* name, int fallback)
{
    const std::string flag = std::string("--") + name;
    for (int i = 1; i + 1 < argc; ++i)
        if (flag == argv[i])
            return std::atoi(argv[i + 1]);
    return fallback;
}

} // namespace bench
