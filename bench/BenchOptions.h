// Command-line options of the measuring programs, read before Qt sees the arguments.
#pragma once

namespace bench {

// The integer after "--name" on the command line, or the fallback.
int intOption(int argc, char** argv, const char* name, int fallback);

} // namespace bench
