// A game that ends itself through its end command once its window is up: the Windows tests run
// it as a process of its own and look at how it ends.
#include "Application.h"
#include "Form1.h"

#include <windows.h>

namespace {

Form1* game = nullptr;

void CALLBACK chooseEnd(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    game->fend.click();
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    Form1 shown;
    game = &shown;
    shown.Show();
    SetTimer(nullptr, 0, 300, chooseEnd);
    return application.run();
}
