// The game from process start to its first painted frame, set up exactly as the program's main().
#include "Application.h"
#include "FirstFrame.h"
#include "Form1.h"

#include <QElapsedTimer>
#include "QtNative.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    platform::Application app(argc, argv);
    Form1 game;
    game.Show();
    return bench::runUntilFirstFrame(platform::windowOf(game), sinceMain);
}
