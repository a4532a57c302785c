// The game from process start to its first painted frame, set up exactly as the program's main().
#include "Application.h"
#include "Bench.h"
#include "Form1.h"

int main(int argc, char** argv)
{
    const bench::Clock::time_point sinceMain = bench::Clock::now();
    platform::Application app(argc, argv);
    Form1 game;
    game.Show();
    return bench::reportFirstFrame(sinceMain, bench::runUntilFirstFrame());
}
