#include "SystemName.h"

#include <windows.h>

namespace bench {

std::string systemName()
{
    using VersionFunction = const char* (*)();
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    FARPROC found = ntdll ? GetProcAddress(ntdll, "wine_get_version") : nullptr;
    // Through the generic function type, which any function pointer may be cast to and back.
    auto version = reinterpret_cast<VersionFunction>(reinterpret_cast<void (*)()>(found));
    return version ? std::string("wine ") + version() : std::string("Windows");
}

} // namespace bench
