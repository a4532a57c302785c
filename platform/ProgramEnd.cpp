#include "ProgramEnd.h"

#include "Events.h"

#include <QApplication>
#include <QWidget>

namespace platform {
namespace {

bool ended = false;
std::function<void()> testEnder;

void endForReal()
{
    ended = true;
    // Hide every window now: the event loop may still hand out what it already holds,
    // but raiseEvent refuses it, and the user sees the program gone at once.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace

void endProgram()
{
    if (testEnder)
        testEnder();
    else
        endForReal();
}

bool programHasEnded()
{
    return ended;
}

void setProgramEnder(std::function<void()> ender)
{
    testEnder = std::move(ender);
}

void raiseEvent(const Handler& handler)
{
    if (!ended && handler)
        handler();
}

} // namespace platform
