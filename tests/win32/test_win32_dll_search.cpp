// Once the application is made, a DLL asked for by name alone, by the program or by any of the
// system's DLLs on its behalf, is looked for in the system folder only: one lying in the program's
// own folder (the marker DLL beside this test) is not found by name, though it loads by its path.
#include "Application.h"

#include "Doctest.h"

#include <windows.h>

#include <string>

namespace {

std::wstring besideThisTest(const wchar_t* file)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + file;
}

} // namespace

TEST_CASE("a DLL named without a folder comes from the system folder, never from the program's")
{
    REQUIRE(GetFileAttributesW(besideThisTest(L"dll_marker.dll").c_str()) != INVALID_FILE_ATTRIBUTES);
    CHECK(LoadLibraryW(L"dll_marker.dll") == nullptr);
    CHECK(LoadLibraryW(L"version.dll") != nullptr);
    HMODULE byPath = LoadLibraryW(besideThisTest(L"dll_marker.dll").c_str());
    CHECK(byPath != nullptr);
    if (byPath)
        FreeLibrary(byPath);
}
