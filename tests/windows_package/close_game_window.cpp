// Finds the game window of one installed program, lets it stand for a second, closes it as its close
// box would and reports how the program ended. Exits with 0 only when the window came, the program
// lived on with it, and it ended with exit code 0 after WM_CLOSE. A program that fails any of that
// is ended by force, so that nothing of it is left running for the uninstaller to trip over.
// Usage: close_game_window.exe PROGRAM_PATH
#include "Driving.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <string>

namespace {

constexpr const wchar_t* GameCaption = L"今日の調子は？";
constexpr DWORD WindowWaitMs = 30000;
constexpr DWORD PollMs = 50;
constexpr DWORD StandMs = 1000;
constexpr DWORD EndWaitMs = 10000;
constexpr DWORD PathCapacity = 32768;

struct Search {
    std::wstring program;
    HWND window = nullptr;
    DWORD processId = 0;
};

std::wstring imageOf(DWORD processId)
{
    std::wstring path;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return path;
    path.resize(PathCapacity);
    DWORD size = PathCapacity;
    if (QueryFullProcessImageNameW(process, 0, path.data(), &size))
        path.resize(size);
    else
        path.clear();
    CloseHandle(process);
    return path;
}

bool sameFile(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// Polls the top-level windows until one of the program's own carries the game's caption.
bool findGameWindow(Search& search)
{
    const auto ofProgram = [&](DWORD process) { return sameFile(imageOf(process), search.program); };
    return drive::waitFor(
        [&] {
            search.window = drive::findWindow(ofProgram, GameCaption);
            if (search.window)
                GetWindowThreadProcessId(search.window, &search.processId);
            return search.window != nullptr;
        },
        WindowWaitMs, PollMs);
}

// Every process running the program, whether or not it ever showed a window.
void endEveryInstance(const std::wstring& program)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (!sameFile(imageOf(entry.th32ProcessID), program))
            continue;
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID)) {
            TerminateProcess(process, 1);
            CloseHandle(process);
        }
    }
    CloseHandle(snapshot);
}

bool stillRunning(HANDLE process)
{
    return WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
}

int closeAndReport(const Search& search, HANDLE process)
{
    Sleep(StandMs);
    if (!stillRunning(process) || !IsWindowVisible(search.window)) {
        std::printf("the game did not stay up for %lu ms after its window came\n", StandMs);
        return 1;
    }
    PostMessageW(search.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, EndWaitMs) != WAIT_OBJECT_0) {
        std::printf("the game still ran %lu ms after WM_CLOSE\n", EndWaitMs);
        return 1;
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process, &exitCode);
    std::printf("window shown, alive after %lu ms, ended by WM_CLOSE with exit code %lu\n", StandMs, exitCode);
    return exitCode == 0 ? 0 : 1;
}

int closeGame(Search& search)
{
    if (!findGameWindow(search)) {
        std::printf("no visible game window of that program within %lu ms\n", WindowWaitMs);
        return 1;
    }
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, search.processId);
    if (!process) {
        std::printf("cannot open the game's process\n");
        return 1;
    }
    const int result = closeAndReport(search, process);
    CloseHandle(process);
    return result;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::printf("usage: close_game_window.exe PROGRAM_PATH\n");
        return 2;
    }
    Search search;
    search.program = argv[1];
    const int result = closeGame(search);
    if (result != 0)
        endEveryInstance(search.program);
    return result;
}
