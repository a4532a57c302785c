// The entry point of a Windows program with no console, the one every Windows toolchain calls:
// the Visual Studio linker asks for WinMain, and MinGW's start-up code calls a main of its own
// that calls WinMain when the program has none. The program takes no arguments; the count and the
// list are passed on as the C run-time library split them.
#include "ProcessSettings.h"
#include "ProgramEntry.h"

#include <windows.h>

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    platform::applyProcessSettings();
    return programMain(__argc, __argv);
}
