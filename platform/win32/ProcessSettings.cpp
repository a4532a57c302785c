#include "ProcessSettings.h"

#include "SystemLibraries.h"

#include <windows.h>

namespace platform {

// Windows swallows a fault in a timer callback and goes on as if the callback had returned; the
// program would then run on in a state nobody knows. A system that does not know the setting
// refuses it, as wine does; the clocks' own beat uses no timer callback anyway (MessageLoop.cpp).
void applyProcessSettings()
{
    static bool applied = false;
    if (applied)
        return;
    applied = true;
    searchDllsInSystemFolderOnly();
    BOOL suppress = FALSE;
    SetUserObjectInformationW(GetCurrentProcess(), UOI_TIMERPROC_EXCEPTION_SUPPRESSION, &suppress, sizeof suppress);
}

} // namespace platform
