// A DLL that records its own loading: as it is loaded into a process, it makes an empty file named
// after itself in the folder that ROTAMO_DLL_MARKERS names. Copied beside the game under the names
// of the system's DLLs, it shows which of them a process took from the game's folder. It needs
// nothing but kernel32, so that no name it is copied under is one it loads itself.
#include <windows.h>

namespace {

constexpr DWORD PathCapacity = MAX_PATH;

const wchar_t* baseName(const wchar_t* path)
{
    const wchar_t* name = path;
    for (const wchar_t* at = path; *at; ++at)
        if (*at == L'\\' || *at == L'/')
            name = at + 1;
    return name;
}

void recordLoading(HINSTANCE self)
{
    wchar_t marker[PathCapacity * 2];
    wchar_t own[PathCapacity];
    const DWORD folderLength = GetEnvironmentVariableW(L"ROTAMO_DLL_MARKERS", marker, PathCapacity);
    const DWORD ownLength = GetModuleFileNameW(self, own, PathCapacity);
    if (folderLength == 0 || folderLength >= PathCapacity || ownLength == 0 || ownLength >= PathCapacity)
        return;
    lstrcatW(marker, L"\\");
    lstrcatW(marker, baseName(own));
    lstrcatW(marker, L".loaded");
    HANDLE file = CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        recordLoading(self);
    return TRUE;
}
