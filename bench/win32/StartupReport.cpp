#include "StartupReport.h"

#include "FirstFrame.h"

#include <cstdio>

namespace bench {

int reportFirstFrame(bool painted, Moment sinceMain, Moment firstFrame)
{
    if (!painted) {
        std::fprintf(stderr, "no frame painted within %d ms\n", FirstFrameLimitMs);
        return 1;
    }
    std::printf("first_frame_ms %.3f\n", std::chrono::duration<double, std::milli>(firstFrame - sinceMain).count());
    return 0;
}

} // namespace bench
