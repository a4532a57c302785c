// What the process sets about itself before anything else runs.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

namespace platform {

// DLLs from the system folder only, and no fault in a timer callback hidden by the system.
// Called first thing by the program's entry point, and again, harmlessly, by Application for the
// programs that start otherwise (the tests, the benchmarks).
void applyProcessSettings();

} // namespace platform
