// Command-line options of the measuring programs, read before Qt sees the arguments.
#pragma once

#include <string>

namespace bench {

// The integer after "--name" on the command line, or the fallback.
int intOption(int argc, char** argv, const char* name, int fallback);

// The word after "--name" on the command line, or the fallback.
std::string textOption(int argc, char** argv, const char* name, const std::string& fallback);

} // namespace bench
