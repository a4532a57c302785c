// The start-up baseline: a bare Qt window of the game's client size with its buttons and labels.
#include "QtApplication.h"
#include "BareWindow.h"
#include "FirstFrame.h"

#include <QApplication>
#include <QElapsedTimer>

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    platform::configureApplication();  // the same fonts and translations as the game
    bench::BareWindow window;
    window.show();
    return bench::runUntilFirstFrame(window.window(), sinceMain);
}
