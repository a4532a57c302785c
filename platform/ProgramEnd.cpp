#include "ProgramEnd.h"

#include "Backend.h"

namespace platform {
namespace {

bool ended = false;
std::function<void()> testEnder;

} // namespace

void endProgram()
{
    if (testEnder) {
        testEnder();
        return;
    }
    // From here raiseEvent refuses every handler, so whatever the event loop still holds runs nothing.
    ended = true;
    backend::endAtOnce();
}

bool programHasEnded()
{
    return ended;
}

void setProgramEnder(std::function<void()> ender)
{
    testEnder = std::move(ender);
}

} // namespace platform
