#include "CpuTime.h"

#include <sys/resource.h>

namespace bench {
namespace {

constexpr double MicrosecondsPerSecond = 1e6;

double seconds(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / MicrosecondsPerSecond;
}

} // namespace

CpuUse processCpuUse()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {seconds(usage.ru_utime), seconds(usage.ru_stime), usage.ru_nvcsw + usage.ru_nivcsw};
}

CpuUse operator-(const CpuUse& later, const CpuUse& earlier)
{
    return {later.userSeconds - earlier.userSeconds, later.systemSeconds - earlier.systemSeconds,
            later.contextSwitches - earlier.contextSwitches};
}

} // namespace bench
