// The start-up baseline: a bare Win32 window of the game's title, client size and menu bar with its buttons and labels.
#include "BareWindow.h"
#include "FirstFrame.h"
#include "StartupReport.h"

#include <windows.h>

int main()
{
    const bench::Moment sinceMain = std::chrono::steady_clock::now();
    bench::BareWindow window;
    bench::Moment firstFrame{};
    bench::FirstFrameWatcher watcher([&firstFrame] {
        firstFrame = std::chrono::steady_clock::now();
        PostQuitMessage(0);
    });
    window.show();
    bench::quitAfterLimit();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return bench::reportFirstFrame(watcher.painted(), sinceMain, firstFrame);
}
