// The game window dragged across monitors of different DPI: it lands exactly on the rectangle the
// system suggests, sized once, with its client area and controls at the new monitor's scale, also
// where that is larger than the screen.
#include "GameTestSupport.h"
#include "MonitorChange.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

using wintest::describe;

TEST_CASE("moved between monitors, the window lands on the suggested rectangle at the new scale, sized once")
{
    struct Monitor {
        UINT dpi;
        POINT topLeft;   // away from where the window stands before
        RECT start;      // Command1 at this DPI: twips x dpi / 1440
    } monitors[] = {
        {144, {417, 233}, {48, 528, 48 + 158, 528 + 110}},
        {192, {40, 6}, {64, 704, 64 + 210, 704 + 146}},
        {96, {600, 310}, {32, 352, 32 + 105, 352 + 73}},
        {120, {211, 97}, {40, 440, 40 + 131, 440 + 91}},
        // Taller than the 1024-pixel screen: the system's limit on a window's size cuts nothing.
        {240, {20, 10}, {80, 880, 80 + 263, 880 + 183}},
    };
    wintest::ShownGame shown;
    Form1& game = shown.game;
    HWND window = platform::windowOf(game);
    for (const Monitor& monitor : monitors) {
        CAPTURE(monitor.dpi);
        const RECT before = wintest::placeOf(window);
        const wintest::MonitorChange change = wintest::moveToMonitor(window, monitor.dpi, monitor.topLeft);
        REQUIRE(change.suggested.left != before.left);
        CHECK(describe(wintest::placeOf(window)) == describe(change.suggested));
        CHECK(change.windowMoves == 1);
        const RECT client = wintest::clientOnScreen(window);
        CHECK(client.right - client.left == MulDiv(6840, int(monitor.dpi), 1440));
        CHECK(client.bottom - client.top == MulDiv(6990, int(monitor.dpi), 1440));
        CHECK(describe(wintest::placeOf(platform::windowOf(game.Command1))) == describe(monitor.start));
        wintest::settle(20);
        CHECK(describe(wintest::placeOf(window)) == describe(change.suggested));
    }
}

TEST_CASE("a suggested rectangle of another size than the window asked for is taken as it comes")
{
    wintest::ShownGame shown;
    HWND window = platform::windowOf(shown.game);
    const wintest::MonitorChange change = wintest::moveToMonitor(window, 144, POINT{300, 200}, SIZE{-40, -30});
    CHECK(describe(wintest::placeOf(window)) == describe(change.suggested));
    CHECK(change.windowMoves == 1);
    // The controls still follow the new DPI.
    CHECK(describe(wintest::placeOf(platform::windowOf(shown.game.Command1))) ==
          describe(RECT{48, 528, 48 + 158, 528 + 110}));
}
