// The CPU time this process has used, and how often it gave up the processor.
#pragma once

namespace bench {

struct CpuUse {
    double userSeconds = 0;
    double systemSeconds = 0;
    long contextSwitches = 0;  // voluntary and involuntary

    double seconds() const { return userSeconds + systemSeconds; }
};

CpuUse processCpuUse();

// What was used between two readings.
CpuUse operator-(const CpuUse& later, const CpuUse& earlier);

} // namespace bench
