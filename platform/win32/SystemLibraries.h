// Functions of the system's DLLs that the program needs only now and then, or only on newer
// systems: looked up when first needed. A DLL imported at link time is loaded at start-up, with
// every DLL it imports in turn.
#pragma once

#include <windows.h>

namespace platform {

// The function from the system's own copy of the DLL, which is loaded if it is not yet; null when
// the DLL or the function is missing.
FARPROC systemProcedure(const wchar_t* module, const char* name);

template <typename Function> Function systemFunction(const wchar_t* module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(systemProcedure(module, name)));
}

} // namespace platform
