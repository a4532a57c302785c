#include "SessionEnd.h"

#include "ProgramEnd.h"

namespace platform {

// The program ends as its end command ends it: every window goes, the loop leaves with code 0.
// A box that was up returns cut short, and the handler that asked for it can open no other
// (Dialogs.h). Every top-level window hears of the end; the first one ends the program.
LRESULT answerSessionEnd(UINT message, WPARAM wParam)
{
    if (message == WM_QUERYENDSESSION)
        return TRUE;
    if (wParam && !programHasEnded())
        endProgram();
    return 0;
}

} // namespace platform
