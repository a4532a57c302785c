#include "Events.h"

#include "ProgramEnd.h"

namespace platform {

void raiseEvent(const Handler& handler)
{
    if (!programHasEnded() && handler)
        handler();
}

} // namespace platform
