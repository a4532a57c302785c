#include "SystemLibraries.h"

namespace platform {
namespace {

using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);

} // namespace

// Looked up in kernel32, which every process has loaded: Windows 7 has the function only with
// its 2011 update, and a program importing it would not start without.
void searchDllsInSystemFolderOnly()
{
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto setDefaultDirectories = reinterpret_cast<SetDefaultDllDirectoriesFunction>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (setDefaultDirectories)
        setDefaultDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// A system without the search flag refuses the load, and the feature that needed the DLL is
// missing there: no search of the program's folder is ever the way round.
HMODULE loadSystemLibrary(const wchar_t* module)
{
    if (HMODULE loaded = GetModuleHandleW(module))
        return loaded;
    return LoadLibraryExW(module, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

FARPROC systemProcedure(const wchar_t* module, const char* name)
{
    HMODULE library = loadSystemLibrary(module);
    return library ? GetProcAddress(library, name) : nullptr;
}

} // namespace platform
