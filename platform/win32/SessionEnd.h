// The end of the user's session (a log-off, a shutdown, a restart), as every top-level window of
// the program is told of it.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include <windows.h>

namespace platform {

// WM_QUERYENDSESSION: the game keeps nothing, so it never stands in the session's way.
// WM_ENDSESSION: when the session ends, so does the program, at once; when it was called off,
// nothing changes.
LRESULT answerSessionEnd(UINT message, WPARAM wParam);

} // namespace platform
