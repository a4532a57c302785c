#include "SystemLibraries.h"

namespace platform {
namespace {

// From the system folder only, never the program's own; systems without the search flag refuse
// it and load as before.
HMODULE loadSystemLibrary(const wchar_t* module)
{
    if (HMODULE loaded = GetModuleHandleW(module))
        return loaded;
    if (HMODULE loaded = LoadLibraryExW(module, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
        return loaded;
    return LoadLibraryW(module);
}

} // namespace

FARPROC systemProcedure(const wchar_t* module, const char* name)
{
    HMODULE library = loadSystemLibrary(module);
    return library ? GetProcAddress(library, name) : nullptr;
}

} // namespace platform
