// Loads the DLL at the given path, as a program that trusts a path would. The DLL test runs it
// first to see that the marker DLL records a load in this wine session at all.
// Usage: load_by_path.exe DLL_PATH
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    return LoadLibraryW(argv[1]) ? 0 : 1;
}
