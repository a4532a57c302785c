#include "ShownGame.h"

#include "EventLoopWait.h"
#include "FirstFrame.h"
#include "Form1.h"

#include "QtNative.h"

#include <QMainWindow>

namespace bench {

bool showAndSettle(Form1& game)
{
    game.Show();
    if (!waitForFirstFrame(platform::windowOf(game)))
        return false;
    runEventLoopFor(SettleMs);
    return true;
}

} // namespace bench
