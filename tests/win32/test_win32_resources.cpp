// What every executable that links the layer carries: its version, the manifest's effects on the
// process (visual styles, per-monitor DPI, the rights it asks for), the sun as the first icon, the
// pictures as they are.
#include "Application.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

#include <fstream>
#include <iterator>

namespace {

std::wstring ownPath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

std::string versionString(const std::vector<BYTE>& info, const wchar_t* name)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
    if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0)
        return {};
    return platform::toUtf8(std::wstring(static_cast<const wchar_t*>(value), length - 1));
}

BOOL CALLBACK firstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found)
{
    *reinterpret_cast<std::wstring*>(found) = IS_INTRESOURCE(name) ? L"#" : name;
    return FALSE;
}

std::vector<char> fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(file), {});
}

} // namespace

TEST_CASE("the version resource: 1.0.0, named 今日の調子は？ in Japanese")
{
    const std::wstring path = ownPath();
    DWORD ignored = 0;
    std::vector<BYTE> info(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    REQUIRE(!info.empty());
    REQUIRE(GetFileVersionInfoW(path.c_str(), 0, DWORD(info.size()), info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    REQUIRE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    CHECK(fixed->dwFileVersionMS == MAKELONG(0, 1));
    CHECK(fixed->dwFileVersionLS == 0);
    CHECK(fixed->dwProductVersionMS == MAKELONG(0, 1));
    CHECK(versionString(info, L"ProductName") == "今日の調子は？");
    CHECK(versionString(info, L"FileDescription") == "今日の調子は？");
    CHECK(versionString(info, L"ProductVersion") == "1.0.0");
    CHECK(versionString(info, L"OriginalFilename") == "rotamo.exe");
}

TEST_CASE("the manifest gives common controls 6 and per-monitor DPI awareness")
{
    // The process's activation context sends comctl32.dll to the version 6 assembly.
    ACTCTX_SECTION_KEYED_DATA redirection{};
    redirection.cbSize = sizeof redirection;
    CHECK(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll",
                                   &redirection));
    wchar_t setting[64] = {};
    SIZE_T length = 0;
    REQUIRE(QueryActCtxSettingsW(0, nullptr, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness",
                                 setting, 64, &length));
    CHECK(std::wstring(setting).rfind(L"PerMonitorV2", 0) == 0);
    CHECK(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()) == DPI_AWARENESS_PER_MONITOR_AWARE);
}

TEST_CASE("the manifest asks for its user's own rights and no access to other programs' windows")
{
    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level{};
    SIZE_T length = 0;
    REQUIRE(QueryActCtxW(0, nullptr, nullptr, RunlevelInformationInActivationContext, &level, sizeof level, &length));
    CHECK(level.RunLevel == ACTCTX_RUN_LEVEL_AS_INVOKER);
    CHECK(level.UiAccess == 0);
}

TEST_CASE("the sun is the first icon, so it is the executable's own; the pictures are embedded byte for byte")
{
    std::wstring first;
    EnumResourceNamesW(nullptr, RT_GROUP_ICON, firstName, reinterpret_cast<LONG_PTR>(&first));
    CHECK(first == L"SUN_ICO");
    for (const char* name : {"bear", "chick", "penguin", "pig"}) {
        CAPTURE(std::string(name));
        const std::wstring id = platform::toWide(name) + L"_GIF";
        HRSRC found = FindResourceW(nullptr, id.c_str(), RT_RCDATA);
        REQUIRE(found != nullptr);
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
        const std::vector<char> file = fileBytes(wintest::sourcePath(std::string("resources/") + name + ".gif"));
        REQUIRE(!file.empty());
        CHECK(SizeofResource(nullptr, found) == file.size());
        CHECK(std::equal(file.begin(), file.end(), bytes));
    }
}
