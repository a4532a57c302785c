// GDI objects: on Windows a process dies at 10,000 of them, minutes at はやい if every tick left
// one behind. The backend counts what it makes and deletes; the count, and the system's own where
// it gives one (wine answers 0), must come back to where it was after many ticks, colour changes,
// DPI changes and reopenings of the help window. A window the backend has done with never holds
// one it deleted.
#include "Application.h"
#include "DrawnControls.h"
#include "Form2.h"
#include "FormWindow.h"
#include "GameTestSupport.h"
#include "GdiObjects.h"
#include "Label.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Counts {
    long backend;
    DWORD system;
};

Counts countsNow()
{
    return {platform::gdi::liveObjects(), GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)};
}

// Runs the work once to fill what is made once and kept, then again and again: nothing may be left.
void requireFlat(const std::function<void()>& work, int rounds)
{
    work();
    wintest::settle(20);
    const Counts before = countsNow();
    for (int round = 0; round < rounds; ++round)
        work();
    wintest::settle(20);
    const Counts after = countsNow();
    CHECK(before.backend > 0);
    CHECK(after.backend == before.backend);
    if (before.system != 0)
        CHECK(after.system == before.system);
}

void startTurning(Form1& game)
{
    testing::bet(game, 1);
    game.Command1.click();
}

// Each tick's pictures drawn as the loop draws them before it waits.
void tickEveryReel(Form1& game)
{
    for (int reel = 1; reel <= 3; ++reel)
        for (int tick = 0; tick < 20; ++tick) {
            testing::tickReel(game, reel, 1);
            platform::drawChangedControls();
        }
}

} // namespace

TEST_CASE("ticks of turning reels leave no GDI object behind, with the lamps lit over the cells or not")
{
    wintest::ShownGame shown;
    Form1& game = shown.game;
    testing::ScriptedDialogs dialogs;
    SUBCASE("the clocks' own ticks at はやい")
    {
        game.hayai.click();
        startTurning(game);
        requireFlat([] { wintest::settle(400); }, 5);
        CHECK(game.Timer1.Enabled());
    }
    SUBCASE("ticks by hand, each reel on its own")
    {
        for (platform::Timer* timer : {&game.Timer1, &game.Timer2, &game.Timer3})
            timer->setInterval(1000000);
        startTurning(game);
        requireFlat([&] { tickEveryReel(game); }, 10);
    }
    SUBCASE("new pictures under lit lamps, each cell drawn with the lamp in front of it")
    {
        // The reels stand after a win, so the cells are given their pictures as a tick would.
        testing::playStartUpWin(game);
        REQUIRE(testing::litLamps(game) == "100010001");
        requireFlat(
            [&] {
                for (const char* grid : {"012301230", "123012301", "230123012", "301230123"}) {
                    testing::layGrid(game, grid);
                    platform::drawChangedControls();
                }
            },
            10);
        CHECK(testing::grid(game)[0][0] == 3);
    }
}

// A lamp is drawn by its form, so a lamp going on or off is a repaint of the cells behind it too:
// round after round of a win and the next BET, painted each time, the tally stays where it was.
TEST_CASE("rounds of a win and the next BET, the lamps going on and off, leave no GDI object behind")
{
    wintest::ShownGame shown;
    Form1& game = shown.game;
    HWND window = platform::windowOf(game);
    testing::ScriptedDialogs dialogs;
    std::vector<std::string> lamps;
    requireFlat(
        [&] {
            // BET puts out the last win's lamps; the reels stopped before their first tick win
            // on the start-up symbols and light them again.
            testing::bet(game, 1);
            UpdateWindow(window);
            lamps.push_back(testing::litLamps(game));
            testing::bet(game, 2);
            game.Command1.click();
            testing::stopAllReels(game);
            UpdateWindow(window);
            lamps.push_back(testing::litLamps(game));
        },
        10);
    REQUIRE(lamps.size() == 22);
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        CAPTURE(i);
        CHECK(lamps[i] == (i % 2 == 0 ? "000000000" : "100010001"));
    }
}

TEST_CASE("background colour changes leave no GDI object behind")
{
    wintest::ShownGame shown;
    Form1& game = shown.game;
    int step = 0;
    requireFlat(
        [&] {
            for (int i = 0; i < 8; ++i, ++step)
                game.setBackColor(step % 4 == 3 ? platform::SystemButtonFace : platform::rgb(step * 7 % 256, 0x60, 0xA0));
            game.setBackColor(platform::SystemButtonFace);
            wintest::settle(10);
        },
        10);
}

TEST_CASE("DPI changes leave no GDI object behind")
{
    wintest::ShownGame shown;
    platform::NativeForm& form = shown.game.native();
    requireFlat(
        [&] {
            for (const UINT dpi : {120u, 144u, 192u, 96u})
                platform::applyDpi(form, dpi);
            wintest::settle(10);
        },
        5);
}

TEST_CASE("reopening the help window leaves no GDI object behind")
{
    wintest::ShownGame shown;
    Form1& game = shown.game;
    requireFlat(
        [&] {
            game.gamehelp.click();
            wintest::settle(20);
            game.helpWindow()->closeAsUser();
            wintest::settle(20);
        },
        10);
    CHECK_FALSE(game.helpWindow()->isShown());
}

// A gone control's window lives on until the loop next runs (test_win32_forms.cpp); its font, the
// control's own, is deleted with the control, so the window must point at it no more, should it
// paint once before it goes.
TEST_CASE("a gone control's window, left for the loop to destroy, holds no font that is gone")
{
    constexpr platform::FontSpec OwnFont{12, true, false};
    platform::Form form("フォント", 3000, 2000);
    auto label = std::make_unique<platform::Label>(form);
    label->setCaption("あ");
    label->setFont(OwnFont);
    form.Show();
    const HWND window = platform::windowOf(*label);
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0));
    REQUIRE(GetObjectType(font) == OBJ_FONT);

    label.reset();
    REQUIRE(IsWindow(window));
    const auto held = reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0));
    CHECK((held == nullptr || GetObjectType(held) == OBJ_FONT));
    platform::processEventsFor(0);
    CHECK_FALSE(IsWindow(window));
}
