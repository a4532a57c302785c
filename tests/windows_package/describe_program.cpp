// Prints what Windows reads from a program file before it runs it: the manifest it embeds (whose
// settings decide the rights it asks for and whether it scales itself for the screen's DPI) and the
// strings of its version information, one "Name: value" a line.
// Usage: describe_program.exe PROGRAM_PATH
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int ManifestId = 1;
constexpr const wchar_t* VersionNames[] = {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription",
                                           L"CompanyName"};

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// The manifest on one line, as the file holds it (UTF-8).
bool printManifest(const wchar_t* path)
{
    HMODULE module = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return false;
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(ManifestId), MAKEINTRESOURCEW(24));
    std::string text;
    if (found) {
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
        text.assign(data, SizeofResource(module, found));
    }
    FreeLibrary(module);
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    std::printf("manifest: %s\n", text.c_str());
    return found != nullptr;
}

// Every version string under the first language the file lists.
bool printVersion(const wchar_t* path)
{
    DWORD ignored = 0;
    std::vector<BYTE> info(GetFileVersionInfoSizeW(path, &ignored));
    if (info.empty() || !GetFileVersionInfoW(path, 0, DWORD(info.size()), info.data()))
        return false;
    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof *translation)
        return false;
    wchar_t block[64];
    for (const wchar_t* name : VersionNames) {
        swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage, name);
        void* value = nullptr;
        UINT size = 0;
        if (VerQueryValueW(info.data(), block, &value, &size) && size > 0)
            std::printf("%s: %s\n", utf8(name).c_str(),
                        utf8(std::wstring(static_cast<const wchar_t*>(value), size - 1)).c_str());
    }
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::printf("usage: describe_program.exe PROGRAM_PATH\n");
        return 2;
    }
    const bool manifest = printManifest(argv[1]);
    const bool version = printVersion(argv[1]);
    return manifest && version ? 0 : 1;
}
