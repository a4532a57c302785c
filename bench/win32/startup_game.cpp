// The game from process start to its first painted frame, set up exactly as the program's main().
#include "Application.h"
#include "FirstFrame.h"
#include "Form1.h"
#include "StartupReport.h"

#include <windows.h>

int main(int argc, char** argv)
{
    const bench::Moment sinceMain = std::chrono::steady_clock::now();
    platform::Application app(argc, argv);
    Form1 game;
    bench::Moment firstFrame{};
    bench::FirstFrameWatcher watcher([&firstFrame] {
        firstFrame = std::chrono::steady_clock::now();
        PostQuitMessage(0);
    });
    game.Show();
    bench::quitAfterLimit();
    app.run();
    return bench::reportFirstFrame(watcher.painted(), sinceMain, firstFrame);
}
