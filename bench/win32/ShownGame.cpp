#include "ShownGame.h"

#include "Application.h"
#include "FirstFrame.h"
#include "Form1.h"

namespace bench {

bool showAndSettle(Form1& game)
{
    game.Show();
    if (!waitForFirstFrame(platform::processEventsFor))
        return false;
    platform::processEventsFor(SettleMs);
    return true;
}

} // namespace bench
