// The CPU time this process has used, as the system reports it to the process itself. Under wine
// the figures move in steps of the kernel's clock tick, 10 ms; the driver measures the whole
// process from outside, to the microsecond, and shows these beside its own as a check.
#pragma once

namespace bench {

struct CpuUse {
    double userSeconds = 0;
    double systemSeconds = 0;

    double seconds() const { return userSeconds + systemSeconds; }
};

CpuUse processCpuUse();

CpuUse operator-(const CpuUse& later, const CpuUse& earlier);

} // namespace bench
