#include "Application.h"

#include "Backend.h"
#include "MessageLoop.h"
#include "Page.h"

namespace platform {

struct NativeApplication {};

Application::Application(int&, char**) : native_(std::make_unique<NativeApplication>()) {}

// The page learns that main() is over: after the program has waited once, the browser no longer
// reports main's return by itself. A program that runs the outermost loop never returns from main;
// the loop tells the page when it ends.
Application::~Application()
{
    page::programFinished();
}

// Never returns: main's objects live on while the page calls the loop's turns.
int Application::run()
{
    runOutermostLoop();
    return 0;
}

void processEventsFor(int milliseconds)
{
    runLoopUntil([] { return false; }, milliseconds);
}

namespace backend {

// Every window goes at once and the page says that the game is over; the loops then end.
void endAtOnce()
{
    page::hideAllForms();
    page::showEnded();
    leaveAllLoops();
}

} // namespace backend
} // namespace platform
