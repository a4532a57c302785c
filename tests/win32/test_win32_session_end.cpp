// Ending while a box or the chooser is up, each path in a process of its own, driven from outside as
// the system drives it: a log-off or shutdown sends WM_QUERYENDSESSION and then WM_ENDSESSION to
// every top-level window; a close request posts WM_CLOSE to the game window. The game ends at once
// with exit code 0, and no box opens after the end; a log-off called off leaves game and box as
// they were. And a fault in a tick that comes while a box is up is not swallowed.
#include "Driving.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr DWORD UpWaitMs = 20000;
constexpr DWORD EndWaitMs = 10000;
constexpr DWORD StayMs = 1000;
constexpr DWORD AnswerMs = 5000;
// The probes' own exit codes: a box opened after the end; a fault in a tick swallowed.
constexpr DWORD BoxAfterEnd = 3;
constexpr DWORD Swallowed = 3;

using drive::waitFor;

HWND gameWindow(const wintest::Probe& probe)
{
    return drive::findWindow(probe.id(), L"今日の調子は？", L"RotamoForm");
}

bool dialogUp(const wintest::Probe& probe)
{
    return !wintest::windowsOfProcess(probe.id(), L"#32770").empty();
}

// As the system ends a session: asks every top-level window, then tells each the answer.
bool endSession(const wintest::Probe& probe, bool ending)
{
    const std::vector<HWND> windows = wintest::windowsOfProcess(probe.id());
    bool agreed = true;
    for (HWND window : windows) {
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, AnswerMs, &answer);
        agreed = agreed && answer != 0;
    }
    for (HWND window : windows)
        SendMessageTimeoutW(window, WM_ENDSESSION, ending, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, AnswerMs, nullptr);
    return agreed;
}

struct Opened {
    const char* name;
    const wchar_t* opener;  // the probe's argument
};

const Opened Modals[] = {
    {"START's Yes/No box", L"yes-no"},
    {"the score's OK box", L"ok"},
    {"the colour chooser", L"chooser"},
};

} // namespace

TEST_CASE("a log-off or shutdown with a box or the chooser up ends the game at once with code 0, and opens no box")
{
    for (const Opened& modal : Modals) {
        CAPTURE(std::string(modal.name));
        wintest::Probe probe(L"session_end_probe.exe", modal.opener);
        REQUIRE(probe.started());
        REQUIRE(waitFor([&] { return dialogUp(probe); }, UpWaitMs));
        CHECK(endSession(probe, true));
        CHECK(probe.waitForEnd(EndWaitMs));
        CHECK(probe.exitCode() != BoxAfterEnd);
        CHECK(probe.exitCode() == 0);
    }
}

TEST_CASE("a close request reaching the game window while a box or the chooser is up ends the game with code 0, and opens no box")
{
    for (const Opened& modal : Modals) {
        CAPTURE(std::string(modal.name));
        wintest::Probe probe(L"session_end_probe.exe", modal.opener);
        REQUIRE(probe.started());
        REQUIRE(waitFor([&] { return dialogUp(probe); }, UpWaitMs));
        PostMessageW(gameWindow(probe), WM_CLOSE, 0, 0);
        CHECK(probe.waitForEnd(EndWaitMs));
        CHECK(probe.exitCode() != BoxAfterEnd);
        CHECK(probe.exitCode() == 0);
    }
}

TEST_CASE("a log-off called off leaves the game and its box as they were")
{
    wintest::Probe probe(L"session_end_probe.exe", L"yes-no");
    REQUIRE(probe.started());
    REQUIRE(waitFor([&] { return dialogUp(probe); }, UpWaitMs));
    HWND game = gameWindow(probe);
    CHECK(endSession(probe, false));
    CHECK_FALSE(probe.waitForEnd(StayMs));
    CHECK(dialogUp(probe));
    CHECK(IsWindowVisible(game));
    // Afterwards the game still ends as it always does.
    PostMessageW(game, WM_CLOSE, 0, 0);
    CHECK(probe.waitForEnd(EndWaitMs));
    CHECK(probe.exitCode() == 0);
}

TEST_CASE("a log-off with no box up ends the game with code 0")
{
    wintest::Probe probe(L"session_end_probe.exe", L"none");
    REQUIRE(probe.started());
    REQUIRE(waitFor([&] { return gameWindow(probe) != nullptr; }, UpWaitMs));
    CHECK(endSession(probe, true));
    CHECK(probe.waitForEnd(EndWaitMs));
    CHECK(probe.exitCode() == 0);
}

TEST_CASE("a fault in a tick that comes while a box is up ends the process, not swallowed by the system")
{
    wintest::Probe probe(L"tick_fault_probe.exe");
    REQUIRE(probe.started());
    REQUIRE(probe.waitForEnd(UpWaitMs));
    CHECK(probe.exitCode() != Swallowed);
    CHECK(probe.exitCode() == DWORD(EXCEPTION_ACCESS_VIOLATION));
}
