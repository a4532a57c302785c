// Which system the programs run on, for the tables: wine names its version through ntdll.
#pragma once

#include <string>

namespace bench {

// "wine 8.0" under wine, "Windows" on Windows itself.
std::string systemName();

} // namespace bench
