// The game with one of its modal windows up, for the Windows tests to end from outside as the
// system would: a log-off or shutdown, or a close request. Opens START's Yes/No box ("yes-no"), the
// score's OK box ("ok"), the colour chooser ("chooser") or nothing ("none") once its window is up.
// Exits with the game's own exit code, or with BoxAfterEnd when a box or chooser opened after the
// program had ended.
// Usage: session_end_probe.exe yes-no|ok|chooser|none
#include "Application.h"
#include "Form1.h"
#include "ProgramEnd.h"

#include <windows.h>

#include <string>

namespace {

constexpr int BoxAfterEnd = 3;
constexpr UINT OpenAfterMs = 300;

Form1* game = nullptr;
std::string opener;
bool boxAfterEnd = false;

void CALLBACK openModalWindow(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (opener == "yes-no")
        game->Command1.click();
    else if (opener == "ok")
        game->score.click();
    else if (opener == "chooser")
        game->color.click();
}

// Every dialog of this thread is made through here, the boxes and the chooser alike.
LRESULT CALLBACK watchDialogs(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && platform::programHasEnded()) {
        wchar_t className[16] = {};
        GetClassNameW(reinterpret_cast<HWND>(wParam), className, 16);
        if (std::wstring(className) == L"#32770")
            boxAfterEnd = true;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    opener = argc > 1 ? argv[1] : "none";
    HHOOK hook = SetWindowsHookExW(WH_CBT, watchDialogs, nullptr, GetCurrentThreadId());
    Form1 shown;
    game = &shown;
    shown.Show();
    SetTimer(nullptr, 0, OpenAfterMs, openModalWindow);
    const int code = application.run();
    UnhookWindowsHookEx(hook);
    return boxAfterEnd ? BoxAfterEnd : code;
}
