// The system's DLLs, from the system folder only: never from the program's folder, which may be
// the downloads folder, nor from the current one. Functions that the program needs only now and
// then, or only on newer systems, are looked up when first needed; a DLL imported at link time is
// loaded at start-up, with every DLL it imports in turn.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include <windows.h>

namespace platform {

// Every later load without a folder of its own, by the program or by the system's DLLs on its
// behalf, searches the system folder alone. Called first thing, before anything loads a DLL.
void searchDllsInSystemFolderOnly();

// The system's own copy of the DLL, loaded if it is not yet; null when the system has none.
HMODULE loadSystemLibrary(const wchar_t* module);

// The function from the system's own copy of the DLL; null when the DLL or the function is missing.
FARPROC systemProcedure(const wchar_t* module, const char* name);

template <typename Function> Function systemFunction(const wchar_t* module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(systemProcedure(module, name)));
}

} // namespace platform
