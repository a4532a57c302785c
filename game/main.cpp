/*
 * Creates the application before the game window, then returns the event loop's exit code.
 */
#include "Application.h"
#include "Form1.h"
#include "ProgramEntry.h"

int programMain(int argc, char** argv)
{
    platform::Application app(argc, argv);
    Form1 game;
    game.Show();
    return app.run();
}
