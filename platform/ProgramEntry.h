// The program's own start, written once for every system: game/main.cpp defines it, and each backend's
// entry point, the one its system calls (main, WinMain), calls it with the command line.
#pragma once

int programMain(int argc, char** argv);
