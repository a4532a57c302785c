#include "Application.h"
#include "Form1.h"

int main(int argc, char** argv)
{
    platform::Application app(argc, argv);
    Form1 game;
    game.Show();
    return app.run();
}
