#include "EventLoopWait.h"

#include <QEventLoop>
#include <QTimer>

namespace bench {

// A precise timer: a coarse one may end a 10 s phase half a second late.
void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace bench
