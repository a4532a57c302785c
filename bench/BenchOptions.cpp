#include "BenchOptions.h"

#include <cstdlib>
#include <string>

namespace bench {
namespace {

// The argument after "--name", or null.
const char* valueOf(int argc, char** argv, const char* name)
{
    const std::string flag = std::string("--") + name;
    for (int i = 1; i + 1 < argc; ++i)
        if (flag == argv[i])
            return argv[i + 1];
    return nullptr;
}

} // namespace

int intOption(int argc, char** argv, const char* name, int fallback)
{
    const char* value = valueOf(argc, argv, name);
    return value ? std::atoi(value) : fallback;
}

std::string textOption(int argc, char** argv, const char* name, const std::string& fallback)
{
    const char* value = valueOf(argc, argv, name);
    return value ? std::string(value) : fallback;
}

} // namespace bench
