// The pictures as the system decodes them and as the game window paints them: exact pixels of the
// symbols and the sun, cells crisp with the background through, lamps that hold only their
// circle, a tick and a button's new state that reach the screen before the loop waits, and the
// same crisp pictures at 150 % and 200 %.
#include "Backend.h"
#include "CellPainting.h"
#include "DrawnControls.h"
#include "GameTestSupport.h"
#include "MonitorChange.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

#include <commctrl.h>

#include <set>

using wintest::Pixels;

namespace {

constexpr std::uint32_t Grey = 0xC0C0C0;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Cyan = 0x00FFFF;
const char* const Symbols[4] = {"bear", "chick", "penguin", "pig"};

using wintest::placeOf;

// What a framed cell of this size must show: the map stretched nearest-neighbour inside a black
// frame, the background where the map is transparent.
Pixels expectedCell(const Pixels& map, int width, int height, int frame, std::uint32_t background)
{
    Pixels cell{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), Black)};
    const int insideWidth = width - 2 * frame;
    const int insideHeight = height - 2 * frame;
    for (int y = 0; y < insideHeight; ++y)
        for (int x = 0; x < insideWidth; ++x) {
            const std::uint32_t source = map.at(x * map.width / insideWidth, y * map.height / insideHeight);
            cell.rgb[std::size_t(y + frame) * std::size_t(width) + std::size_t(x + frame)] =
                source == wintest::Transparent ? background : source;
        }
    return cell;
}

Pixels region(const Pixels& pixels, const RECT& rect)
{
    Pixels part{rect.right - rect.left, rect.bottom - rect.top, {}};
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            part.rgb.push_back(pixels.at(x, y));
    return part;
}

// How many pixels differ; 0 when the two are the same size and alike.
int differences(const Pixels& a, const Pixels& b)
{
    if (a.width != b.width || a.height != b.height)
        return -1;
    int count = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i)
        count += a.rgb[i] != b.rgb[i];
    return count;
}

Pixels mapOfCell(Form1& game, int reel, int index)
{
    return wintest::pixelMap(Symbols[testing::symbolOf(game, reel, index)]);
}

// Counts the paints of a window from outside it, as a subclass of its own.
class PaintCounter {
public:
    explicit PaintCounter(HWND window) : window_(window) { SetWindowSubclass(window_, count, 1, reinterpret_cast<DWORD_PTR>(this)); }
    ~PaintCounter() { RemoveWindowSubclass(window_, count, 1); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    int paints = 0;

private:
    static LRESULT CALLBACK count(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
    {
        if (message == WM_PAINT)
            ++reinterpret_cast<PaintCounter*>(self)->paints;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    HWND window_;
};

bool waitsForPaint(HWND window)
{
    RECT update;
    return GetUpdateRect(window, &update, FALSE) != FALSE;
}

// The window moved, where it stands, onto a monitor of another DPI.
void changeDpi(Form1& game, UINT dpi)
{
    HWND window = platform::windowOf(game);
    RECT outer;
    GetWindowRect(window, &outer);
    wintest::moveToMonitor(window, dpi, POINT{outer.left, outer.top});
    wintest::settle(100);
}

} // namespace

TEST_CASE("each embedded symbol decodes to exactly the pixels of its map, transparent where the map is")
{
    for (const char* symbol : Symbols) {
        CAPTURE(symbol);
        const platform::PixelImage decoded = platform::backend::decodeEmbeddedPicture(std::string(symbol) + ".gif");
        const Pixels map = wintest::pixelMap(symbol);
        REQUIRE(decoded.width == 32);
        REQUIRE(decoded.height == 32);
        int wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const std::uint32_t pixel = decoded.at(x, y);
                const std::uint32_t expected = map.at(x, y);
                wrong += expected == wintest::Transparent ? (pixel >> 24) != 0
                                                          : pixel != (0xFF000000u | expected);
            }
        CHECK(wrong == 0);
    }
    CHECK(platform::backend::decodeEmbeddedPicture("nothing.gif").width == 0);
}

TEST_CASE("the sun icon at 16 and 32 pixels is the sun of its maps, masked around it")
{
    for (const int size : {16, 32}) {
        CAPTURE(size);
        const Pixels map = wintest::pixelMap("sun" + std::to_string(size));
        auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"SUN_ICO", IMAGE_ICON, size, size, 0));
        REQUIRE(icon != nullptr);
        ICONINFO info{};
        REQUIRE(GetIconInfo(icon, &info));
        BITMAPINFO format{};
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<std::uint32_t> colour(std::size_t(size * size));
        std::vector<std::uint32_t> mask(std::size_t(size * size));
        HDC dc = GetDC(nullptr);
        GetDIBits(dc, info.hbmColor, 0, UINT(size), colour.data(), &format, DIB_RGB_COLORS);
        GetDIBits(dc, info.hbmMask, 0, UINT(size), mask.data(), &format, DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        int wrong = 0;
        for (int i = 0; i < size * size; ++i) {
            const std::uint32_t expected = map.rgb[std::size_t(i)];
            const bool masked = (mask[std::size_t(i)] & 0xFFFFFF) != 0;
            wrong += expected == wintest::Transparent ? !masked : masked || (colour[std::size_t(i)] & 0xFFFFFF) != expected;
        }
        CHECK(wrong == 0);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST_CASE("each cell shows its picture crisp in a black frame, the window's grey through it")
{
    wintest::ShownGame shown;
    const Pixels window = wintest::screenPixels(platform::windowOf(shown.game));
    const Pixels printed = wintest::printedPixels(platform::windowOf(shown.game));
    for (int reel = 1; reel <= 3; ++reel)
        for (int index = 0; index < 3; ++index) {
            CAPTURE(reel);
            CAPTURE(index);
            const platform::Image& cell = testing::reelCells(shown.game, reel)[std::size_t(index)];
            const RECT place = placeOf(cell);
            const Pixels expected =
                expectedCell(mapOfCell(shown.game, reel, index), place.right - place.left, place.bottom - place.top, 1, Grey);
            const Pixels onScreen = region(window, place);
            CHECK(differences(onScreen, expected) == 0);
            // The form's own painting, printed into a bitmap of its own, is the same.
            CHECK(differences(region(printed, place), expected) == 0);
        }
}

TEST_CASE("a chosen colour shows at once through the animals' transparent pixels; labels keep theirs")
{
    wintest::ShownGame shown;
    testing::ScriptedDialogs dialogs;
    constexpr platform::Colour Chosen = platform::rgb(0x20, 0x60, 0xA0);
    dialogs.colours = {Chosen};
    shown.game.color.click();
    // The buttons show the form's colour around their corners: they are painted again too.
    for (platform::CommandButton* button : {&shown.game.Command1, &shown.game.Command2, &shown.game.Command3,
                                            &shown.game.Command4, &shown.game.Command5})
        CHECK(waitsForPaint(platform::windowOf(*button)));
    wintest::settle();
    HWND window = platform::windowOf(shown.game);
    const Pixels pixels = wintest::screenPixels(window);
    const platform::Image& cell = shown.game.Image1[1];
    const RECT place = placeOf(cell);
    const Pixels expected = expectedCell(mapOfCell(shown.game, 1, 1), place.right - place.left,
                                         place.bottom - place.top, 1, 0x2060A0);
    CHECK(differences(region(pixels, place), expected) == 0);
    CHECK(pixels.at(2, 2) == 0x2060A0);
    const RECT balance = placeOf(shown.game.Label4);
    CHECK(pixels.at(balance.right - 2, balance.bottom - 2) == wintest::rgbOf(GetSysColor(COLOR_BTNFACE)));
}

// The lamp holds exactly its circle's pixels: a screen reader pointing anywhere else in its box
// finds the cell below.
TEST_CASE("a lit lamp is a crisp cyan circle in a window-text outline, the cell showing around it")
{
    wintest::ShownGame shown;
    HWND window = platform::windowOf(shown.game);
    const Pixels before = wintest::screenPixels(window);
    testing::playStartUpWin(shown.game);
    wintest::settle();
    REQUIRE(testing::litLamps(shown.game) == "100010001");
    const Pixels after = wintest::screenPixels(window);
    const Pixels printed = wintest::printedPixels(window);
    const std::uint32_t outline = wintest::rgbOf(GetSysColor(COLOR_WINDOWTEXT));
    const wintest::ScreenReader form(window);
    for (const int lamp : {0, 4, 8}) {
        CAPTURE(lamp);
        const platform::Shape& shape = shown.game.Shape1[std::size_t(lamp)];
        const platform::Image& cellBelow = testing::cellAt(shown.game, lamp / 3, lamp % 3 + 1);
        const RECT place = placeOf(shape);
        const int width = place.right - place.left;
        const int height = place.bottom - place.top;
        const std::vector<platform::LampPixel> mask = platform::lampPixels(width, height, 1);
        int wrongColour = 0;
        int wrongPrinted = 0;
        int wrongHit = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const platform::LampPixel kind = mask[std::size_t(y * width + x)];
                const std::uint32_t shownPixel = after.at(place.left + x, place.top + y);
                const std::uint32_t cellPixel = before.at(place.left + x, place.top + y);
                wrongColour += kind == platform::LampPixel::Fill      ? shownPixel != Cyan
                               : kind == platform::LampPixel::Outline ? shownPixel != outline
                                                                      : shownPixel != cellPixel;
                wrongPrinted += printed.at(place.left + x, place.top + y) != shownPixel;
                POINT point{place.left + x, place.top + y};
                ClientToScreen(window, &point);
                VARIANT hit;
                VariantInit(&hit);
                form.object()->accHitTest(point.x, point.y, &hit);
                const long expected = wintest::childIdOf(kind == platform::LampPixel::Outside
                                                             ? static_cast<const platform::Control&>(cellBelow)
                                                             : static_cast<const platform::Control&>(shape));
                wrongHit += hit.vt != VT_I4 || hit.lVal != expected;
                VariantClear(&hit);
            }
        CHECK(wrongColour == 0);
        CHECK(wrongPrinted == 0);
        CHECK(wrongHit == 0);
        CHECK(after.at(place.left + width / 2, place.top + height / 2) == Cyan);
    }
}

// The other reels' cells are marked on the screen beforehand: a tick that drew them again, or had
// the window painted, would wipe the mark. A tick's pictures are drawn as the loop is about to
// wait: the first tick's as the loop draws them, before any message is handled; the next one's by
// the loop's own wait.
TEST_CASE("a tick reaches the screen before the loop waits: the reel's cells show their new pictures, the others are not repainted")
{
    wintest::ShownGame shown;
    Form1& game = shown.game;
    HWND window = platform::windowOf(game);
    testing::ScriptedDialogs dialogs;
    // The clocks' own ticks would come too soon for counting: one at a time, by hand.
    for (platform::Timer* timer : {&game.Timer1, &game.Timer2, &game.Timer3})
        timer->setInterval(1000000);
    testing::bet(game, 1);
    game.Command1.click();
    wintest::settle();
    constexpr std::uint32_t Mark = 0xFF00FF;
    HDC dc = GetDC(window);
    HBRUSH mark = CreateSolidBrush(RGB(0xFF, 0x00, 0xFF));
    for (int reel = 2; reel <= 3; ++reel)
        for (const platform::Image& cell : testing::reelCells(game, reel)) {
            const RECT place = placeOf(cell);
            FillRect(dc, &place, mark);
        }
    DeleteObject(mark);
    ReleaseDC(window, dc);
    REQUIRE_FALSE(waitsForPaint(window));
    // The first reel's cells show their present pictures; the others keep the mark.
    const auto checkCells = [&](const Pixels& shownPixels) {
        for (int reel = 1; reel <= 3; ++reel)
            for (int index = 0; index < 3; ++index) {
                CAPTURE(reel);
                CAPTURE(index);
                const platform::Image& cell = testing::reelCells(game, reel)[std::size_t(index)];
                const RECT place = placeOf(cell);
                const int width = place.right - place.left;
                const int height = place.bottom - place.top;
                const Pixels expected =
                    reel == 1 ? expectedCell(mapOfCell(game, reel, index), width, height, 1, Grey)
                              : Pixels{width, height, std::vector<std::uint32_t>(std::size_t(width * height), Mark)};
                CHECK(differences(region(shownPixels, place), expected) == 0);
            }
    };
    PaintCounter paints(window);
    game.Timer1.tick();
    platform::drawChangedControls();
    // On screen before any message is handled; and still so once they all are.
    const Pixels atOnce = wintest::screenPixels(window);
    CHECK_FALSE(waitsForPaint(window));
    wintest::settle();
    const Pixels settled = wintest::screenPixels(window);
    checkCells(atOnce);
    checkCells(settled);
    const int symbolBefore = testing::symbolOf(game, 1, 0);
    game.Timer1.tick();
    REQUIRE(testing::symbolOf(game, 1, 0) != symbolBefore);
    wintest::settle();
    checkCells(wintest::screenPixels(window));
    CHECK(paints.paints == 0);
    // Painted again, the marks are gone and every cell shows its picture.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const Pixels repainted = wintest::screenPixels(window);
    for (int reel = 2; reel <= 3; ++reel)
        for (int index = 0; index < 3; ++index) {
            const RECT place = placeOf(testing::reelCells(game, reel)[std::size_t(index)]);
            CHECK(differences(region(repainted, place), expectedCell(mapOfCell(game, reel, index), place.right - place.left,
                                                                   place.bottom - place.top, 1, Grey)) == 0);
        }
}

// A lamp lit in front of a cell stays in front when the cell gets a new picture at once.
TEST_CASE("a cell drawn at once keeps a lit lamp in front of it")
{
    wintest::ShownGame shown;
    Form1& game = shown.game;
    HWND window = platform::windowOf(game);
    testing::playStartUpWin(game);
    wintest::settle();
    REQUIRE(testing::litLamps(game) == "100010001");
    const Pixels lit = wintest::screenPixels(window);
    platform::Image& centre = testing::cellAt(game, 1, 2);
    const platform::Picture* other = game.Image2[std::size_t((testing::symbolOf(game, 2, testing::IndexOfRow[1][1]) + 1) % 4)].picture();
    centre.setPicture(other);
    platform::drawChangedControls();
    const Pixels atOnce = wintest::screenPixels(window);
    const RECT lamp = placeOf(game.Shape1[4]);
    const RECT cell = placeOf(centre);
    const int width = lamp.right - lamp.left;
    const int height = lamp.bottom - lamp.top;
    const std::vector<platform::LampPixel> mask = platform::lampPixels(width, height, 1);
    const Pixels expected = expectedCell(mapOfCell(game, 2, testing::IndexOfRow[1][1]), cell.right - cell.left,
                                         cell.bottom - cell.top, 1, Grey);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool onLamp = mask[std::size_t(y * width + x)] != platform::LampPixel::Outside;
            const std::uint32_t shownPixel = atOnce.at(lamp.left + x, lamp.top + y);
            wrong += onLamp ? shownPixel != lit.at(lamp.left + x, lamp.top + y)
                            : shownPixel != expected.at(lamp.left - cell.left + x, lamp.top - cell.top + y);
        }
    CHECK(wrong == 0);
    CHECK(atOnce.at(lamp.left + width / 2, lamp.top + height / 2) == Cyan);
}

TEST_CASE("at 150 % and 200 % the layout scales with the monitor and the pictures stay crisp")
{
    struct Scale {
        UINT dpi;
        RECT start;        // Command1 at this DPI: twips x dpi / 1440
        LONG fontHeight;   // 14.25 points at this DPI
        int frame;
    } scales[] = {
        {144, {48, 528, 48 + 158, 528 + 110}, 29, 2},
        {192, {64, 704, 64 + 210, 704 + 146}, 38, 2},
    };
    for (const Scale& scale : scales) {
        CAPTURE(scale.dpi);
        wintest::ShownGame shown;
        Form1& game = shown.game;
        HWND window = platform::windowOf(game);
        changeDpi(game, scale.dpi);
        const RECT client = wintest::clientOnScreen(window);
        CHECK(client.right - client.left == MulDiv(6840, int(scale.dpi), 1440));
        CHECK(client.bottom - client.top == MulDiv(6990, int(scale.dpi), 1440));
        CHECK(wintest::describe(placeOf(game.Command1)) == wintest::describe(scale.start));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(platform::windowOf(game.Command1), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        CHECK(font.lfHeight == -scale.fontHeight);
        const Pixels pixels = wintest::screenPixels(window);
        for (int reel = 1; reel <= 3; ++reel) {
            const RECT place = placeOf(testing::reelCells(game, reel)[0]);
            const Pixels expected = expectedCell(mapOfCell(game, reel, 0), place.right - place.left,
                                                 place.bottom - place.top, scale.frame, Grey);
            CHECK(differences(region(pixels, place), expected) == 0);
        }
        changeDpi(game, 96);
        CHECK(wintest::describe(placeOf(game.Command1)) == wintest::describe(RECT{32, 352, 32 + 105, 352 + 73}));
        CHECK(wintest::clientOnScreen(window).right - wintest::clientOnScreen(window).left == 456);
    }
}

// A button's new state is painted with the window's next paint, not there and then: once the loop
// has run, the screen shows the look the button itself prints for that state.
TEST_CASE("a button disabled or enabled again shows its new look once the loop has run")
{
    wintest::ShownGame shown;
    platform::CommandButton& bet = shown.game.Command5;
    HWND button = platform::windowOf(bet);
    REQUIRE(bet.Enabled());
    const Pixels enabledLook = wintest::screenPixels(button);
    for (const bool enabled : {false, true}) {
        CAPTURE(enabled);
        bet.setEnabled(enabled);
        wintest::settle();
        const Pixels look = wintest::screenPixels(button);
        CHECK(differences(look, wintest::printedPixels(button)) == 0);
        CHECK((differences(look, enabledLook) == 0) == enabled);
    }
}
