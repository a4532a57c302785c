// The entry point of a Windows program with no console, which every Windows toolchain calls:
// MinGW's start-up code calls main, which then calls WinMain, and the Visual Studio linker asks for
// WinMain itself. The program takes no arguments; the count and list are passed on as the C
// run-time library split them.
#include "ProcessSettings.h"
#include "ProgramEntry.h"

#include <windows.h>

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    platform::applyProcessSettings();
    return programMain(__argc, __argv);
}
