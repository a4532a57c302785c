// Which system the programs run on, for the tables.
#pragma once

#include <string>

namespace bench {

// Qt's platform plugin ("platform xcb"); under the Win32 backend "wine 8.0", or "Windows" on
// Windows itself.
std::string systemName();

} // namespace bench
