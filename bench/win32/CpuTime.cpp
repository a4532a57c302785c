#include "CpuTime.h"

#include <windows.h>

namespace bench {
namespace {

constexpr double HundredNanosecondsPerSecond = 1e7;

double seconds(const FILETIME& time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return double(value.QuadPart) / HundredNanosecondsPerSecond;
}

} // namespace

CpuUse processCpuUse()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    return {seconds(user), seconds(kernel)};
}

CpuUse operator-(const CpuUse& later, const CpuUse& earlier)
{
    return {later.userSeconds - earlier.userSeconds, later.systemSeconds - earlier.systemSeconds};
}

} // namespace bench
