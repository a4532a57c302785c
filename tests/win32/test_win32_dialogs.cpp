// The system's own message boxes and colour chooser, driven as a person would from inside their
// own loops: what they show, the window they sit on, their default button, what Esc and the
// close box do, the answers they give, and the clocks going on meanwhile.
#include "Dialogs.h"
#include "GameTestSupport.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

#include <colordlg.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>

namespace {

struct SeenDialog {
    HWND window;
    std::string title;
    std::vector<std::string> texts;  // the static texts
    std::vector<int> buttons;        // the buttons' identifiers, in order
    int defaultButton;               // the one drawn as the default
    int focusedButton;
    HWND owner;
    bool ownerEnabled;
    bool closeBoxEnabled;
    bool showsIcon;
};

// One step on the dialog that is open; false: the step is not done yet and runs again next time.
using DialogAction = std::function<bool(HWND dialog)>;

BOOL CALLBACK collectDialog(HWND window, LPARAM found)
{
    if (wintest::classOf(window) == L"#32770" && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND openDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), collectDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

SeenDialog look(HWND dialog)
{
    SeenDialog seen{dialog, wintest::textOf(dialog), {}, {}, 0, 0, GetWindow(dialog, GW_OWNER), false, true, false};
    seen.ownerEnabled = seen.owner && IsWindowEnabled(seen.owner);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if (_wcsicmp(wintest::classOf(child).c_str(), L"Button") == 0) {
            seen.buttons.push_back(GetDlgCtrlID(child));
            if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                seen.defaultButton = GetDlgCtrlID(child);
            if (GetFocus() == child)
                seen.focusedButton = GetDlgCtrlID(child);
        } else if (_wcsicmp(wintest::classOf(child).c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON)
            seen.showsIcon = seen.showsIcon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
        else if (_wcsicmp(wintest::classOf(child).c_str(), L"Static") == 0)
            seen.texts.push_back(wintest::textOf(child));
    }
    HMENU system = GetSystemMenu(dialog, FALSE);
    seen.closeBoxEnabled = system && !(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
    return seen;
}

// Acts on the dialogs as they open, from a thread timer that their own loops dispatch. When the
// steps have run out the dialog is answered with its last button, so that a missing step fails
// the test instead of hanging it.
class DialogDriver {
public:
    explicit DialogDriver(std::vector<DialogAction> actions) : actions_(std::move(actions))
    {
        current = this;
        timer_ = SetTimer(nullptr, 0, StepMs, step);
    }
    ~DialogDriver()
    {
        KillTimer(nullptr, timer_);
        current = nullptr;
    }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    std::vector<SeenDialog> seen;
    bool ranOut = false;

private:
    static constexpr UINT StepMs = 20;
    static inline DialogDriver* current = nullptr;

    static void CALLBACK step(HWND, UINT, UINT_PTR, DWORD)
    {
        if (current)
            current->act();
    }

    void act()
    {
        HWND dialog = openDialog();
        if (!dialog)
            return;
        if (seen.empty() || seen.back().window != dialog || !IsWindow(seen.back().window))
            seen.push_back(look(dialog));
        if (next_ < actions_.size()) {
            if (actions_[next_](dialog))
                ++next_;
            return;
        }
        ranOut = true;
        const std::vector<int>& buttons = seen.back().buttons;
        if (!buttons.empty())
            SendMessageW(GetDlgItem(dialog, buttons.back()), BM_CLICK, 0, 0);
    }

    std::vector<DialogAction> actions_;
    std::size_t next_ = 0;
    UINT_PTR timer_ = 0;
};

DialogAction press(int id)
{
    return [id](HWND dialog) {
        HWND button = GetDlgItem(dialog, id);
        if (!button)
            return false;
        SendMessageW(button, BM_CLICK, 0, 0);
        return true;
    };
}

// A key as the keyboard gives it: into the queue, to the control that has the focus.
DialogAction key(WPARAM which)
{
    return [which](HWND dialog) {
        HWND focused = GetFocus();
        HWND target = focused && IsChild(dialog, focused) ? focused : dialog;
        PostMessageW(target, WM_KEYDOWN, which, 1);
        PostMessageW(target, WM_KEYUP, which, LPARAM(0xC0000001));
        return true;
    };
}

// The close box, as the title bar reports a click on it.
DialogAction closeBox()
{
    return [](HWND dialog) {
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    };
}

// The end of the program as the box's own loop meets it: WM_QUIT.
DialogAction quitLoop()
{
    return [](HWND) {
        PostQuitMessage(0);
        return true;
    };
}

DialogAction destroy()
{
    return [](HWND dialog) {
        DestroyWindow(dialog);
        return true;
    };
}

// The box's loop posts WM_QUIT again for the loop below it; here that is the test's own.
void forgetQuit()
{
    MSG message;
    PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

DialogAction waitSteps(int steps)
{
    auto left = std::make_shared<int>(steps);
    return [left](HWND) { return --*left <= 0; };
}

DialogAction setColour(int red, int green, int blue)
{
    return [=](HWND dialog) {
        SetDlgItemInt(dialog, COLOR_RED, UINT(red), FALSE);
        SetDlgItemInt(dialog, COLOR_GREEN, UINT(green), FALSE);
        SetDlgItemInt(dialog, COLOR_BLUE, UINT(blue), FALSE);
        return true;
    };
}

std::vector<UINT> colourShown(HWND dialog)
{
    return {GetDlgItemInt(dialog, COLOR_RED, nullptr, FALSE), GetDlgItemInt(dialog, COLOR_GREEN, nullptr, FALSE),
            GetDlgItemInt(dialog, COLOR_BLUE, nullptr, FALSE)};
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

TEST_CASE("the real box answers as pressed: Yes 6, No 7, OK 1, and Esc on an OK box is OK")
{
    struct Row {
        const char* name;
        int buttons;
        std::vector<DialogAction> actions;
        int answer;
    };
    const Row rows[] = {
        {"Yes", platform::ButtonsYesNo, {press(IDYES)}, platform::AnswerYes},
        {"No", platform::ButtonsYesNo, {press(IDNO)}, platform::AnswerNo},
        {"OK", platform::ButtonsOk, {press(IDOK)}, platform::AnswerOk},
        {"Enter on Yes/No", platform::ButtonsYesNo, {key(VK_RETURN), waitSteps(10)}, platform::AnswerYes},
        {"Esc, the close box, then No", platform::ButtonsYesNo,
         {key(VK_ESCAPE), waitSteps(5), closeBox(), waitSteps(5), press(IDNO)}, platform::AnswerNo},
        {"Esc on OK", platform::ButtonsOk, {key(VK_ESCAPE), waitSteps(10)}, platform::AnswerOk},
        {"Enter on OK", platform::ButtonsOk, {key(VK_RETURN), waitSteps(10)}, platform::AnswerOk},
    };
    wintest::ShownGame shown;
    for (const Row& row : rows) {
        CAPTURE(std::string(row.name));
        DialogDriver driver(row.actions);
        const int answer = platform::messageBox(shown.game, "テスト", row.buttons, "題");
        CHECK(answer == row.answer);
        REQUIRE(driver.seen.size() == 1);
        CHECK(driver.seen[0].title == "題");
        CHECK_FALSE(driver.ranOut);
    }
}

TEST_CASE("a box cut short before a button was pressed answers No, or OK when OK is all it has")
{
    struct Row {
        const char* name;
        int buttons;
        DialogAction cut;
        int answer;
    };
    const Row rows[] = {
        {"Yes/No, its loop ended by the program's end", platform::ButtonsYesNo, quitLoop(), platform::AnswerNo},
        {"OK, its loop ended by the program's end", platform::ButtonsOk, quitLoop(), platform::AnswerOk},
        {"Yes/No, its window destroyed", platform::ButtonsYesNo, destroy(), platform::AnswerNo},
    };
    wintest::ShownGame shown;
    for (const Row& row : rows) {
        CAPTURE(std::string(row.name));
        DialogDriver driver({waitSteps(3), row.cut});
        const int answer = platform::messageBox(shown.game, "テスト", row.buttons, "題");
        forgetQuit();
        CHECK(answer == row.answer);
        CHECK(driver.seen.size() == 1);
        CHECK_FALSE(driver.ranOut);
    }
}

TEST_CASE("START without a bet: the game's own boxes, on the game window, Yes the default, no icon, no way out but the buttons")
{
    wintest::ShownGame shown;
    testing::EndRecorder end;
    HWND game = platform::windowOf(shown.game);
    // Esc and a wait: the Yes/No box stays. Yes: the reminder, answered OK. Then No, and No again.
    DialogDriver driver({key(VK_ESCAPE), waitSteps(10), press(IDYES), press(IDOK)});
    shown.game.Command1.click();
    REQUIRE(driver.seen.size() == 2);
    const SeenDialog& question = driver.seen[0];
    CHECK(question.title == "確認メッセージ!!");
    CHECK(contains(question.texts, "手持ちはありますか?"));
    CHECK(question.buttons == std::vector<int>{IDYES, IDNO});
    CHECK(question.defaultButton == IDYES);
    CHECK(question.focusedButton == IDYES);
    CHECK(question.owner == game);
    CHECK_FALSE(question.ownerEnabled);
    CHECK_FALSE(question.closeBoxEnabled);
    CHECK_FALSE(question.showsIcon);
    const SeenDialog& reminder = driver.seen[1];
    CHECK(reminder.title == "確認メッセージ");
    CHECK(contains(reminder.texts, "賭けてからスタートしてください。"));
    CHECK(reminder.buttons == std::vector<int>{IDOK});
    CHECK(reminder.owner == game);
    CHECK_FALSE(reminder.showsIcon);
    CHECK_FALSE(driver.ranOut);
    CHECK(end.count == 0);
    CHECK(IsWindowEnabled(game));
}

TEST_CASE("START without a bet, answered No: the end is asked, and only Yes ends the game")
{
    for (const bool endIt : {false, true}) {
        CAPTURE(endIt);
        wintest::ShownGame shown;
        testing::EndRecorder end;
        DialogDriver driver({press(IDNO), press(endIt ? IDYES : IDNO)});
        shown.game.Command1.click();
        REQUIRE(driver.seen.size() == 2);
        CHECK(contains(driver.seen[1].texts, "ゲームを終了してもよいですか？"));
        CHECK(driver.seen[1].defaultButton == IDYES);
        CHECK(end.count == (endIt ? 1 : 0));
        CHECK_FALSE(driver.ranOut);
    }
}

// Each reel's ticks, counted around the game's own tick handler: a reel's position comes back to
// the same value every 4 ticks, so only a count tells whether it turned.
class ReelTicks {
public:
    explicit ReelTicks(Form1& game) : game_(game)
    {
        game.Timer1.setTickHandler([this] { ++counts[0]; game_.Timer1_Timer(); });
        game.Timer2.setTickHandler([this] { ++counts[1]; game_.Timer2_Timer(); });
        game.Timer3.setTickHandler([this] { ++counts[2]; game_.Timer3_Timer(); });
    }
    // The game's own handlers back, as it wired them.
    ~ReelTicks()
    {
        Form1* game = &game_;
        game->Timer1.setTickHandler([game] { game->Timer1_Timer(); });
        game->Timer2.setTickHandler([game] { game->Timer2_Timer(); });
        game->Timer3.setTickHandler([game] { game->Timer3_Timer(); });
    }
    ReelTicks(const ReelTicks&) = delete;
    ReelTicks& operator=(const ReelTicks&) = delete;

    std::array<int, 3> counts{};
    std::array<int, 3> positions() const { return {game_.pos1, game_.pos2, game_.pos3}; }

private:
    Form1& game_;
};

TEST_CASE("the reels go on turning while a box is open, as behind any window of the game")
{
    wintest::ShownGame shown;
    Form1& game = shown.game;
    testing::bet(game, 1);
    game.Command1.click();
    ReelTicks ticks(game);
    std::array<int, 3> countsAtOpen{};
    std::array<int, 3> positionsAtOpen{};
    std::array<int, 3> countsAtClose{};
    std::array<int, 3> positionsAtClose{};
    // The box's own loop delivers the driver's steps and the reels' ticks alike, so a loaded
    // machine slows both: 5 ticks take some 25 steps. A reel that has not ticked 5 times in 500
    // steps has stopped, and the wait ends there, so that the test fails rather than hangs.
    int stepsLeft = 500;
    DialogDriver driver({[&](HWND) {
                             countsAtOpen = ticks.counts;
                             positionsAtOpen = ticks.positions();
                             return true;
                         },
                         [&](HWND) {
                             int fewest = INT_MAX;
                             for (std::size_t reel = 0; reel < 3; ++reel)
                                 fewest = std::min(fewest, ticks.counts[reel] - countsAtOpen[reel]);
                             return fewest >= 5 || --stepsLeft <= 0;
                         },
                         [&](HWND) {
                             countsAtClose = ticks.counts;
                             positionsAtClose = ticks.positions();
                             return true;
                         },
                         press(IDOK)});
    game.score.click();
    REQUIRE(driver.seen.size() == 1);
    CHECK(contains(driver.seen[0].texts, "まだ結果は出せません。"));
    CHECK_FALSE(driver.ranOut);
    for (std::size_t reel = 0; reel < 3; ++reel) {
        CAPTURE(reel + 1);
        const int turned = countsAtClose[reel] - countsAtOpen[reel];
        CHECK(turned >= 5);
        // Every tick was the game's own: a reel moves on three cells a tick.
        CHECK(positionsAtClose[reel] == (positionsAtOpen[reel] + 3 * turned) % 4);
    }
}

TEST_CASE("the colour chooser sits on the game window and opens on its colour; OK takes the colour, Cancel keeps it")
{
    for (const bool ok : {true, false}) {
        CAPTURE(ok);
        wintest::ShownGame shown;
        std::vector<UINT> opened;
        DialogDriver driver({[&](HWND dialog) {
                                 opened = colourShown(dialog);
                                 return true;
                             },
                             setColour(32, 96, 160), waitSteps(3), press(ok ? IDOK : IDCANCEL)});
        shown.game.color.click();
        REQUIRE(driver.seen.size() == 1);
        CHECK(driver.seen[0].owner == platform::windowOf(shown.game));
        CHECK(opened == std::vector<UINT>{192, 192, 192});
        CHECK(shown.game.BackColor() == (ok ? platform::rgb(32, 96, 160) : platform::rgb(192, 192, 192)));
        CHECK_FALSE(driver.ranOut);
    }
}

// The ticks that come while a box or the chooser is up are drawn from inside its own loop, before
// it waits. With the dialog moved off the game window, once a reel has turned there, every cell on
// the screen is what the game window paints for it now.
TEST_CASE("while a box or the colour chooser is open, the turning cells on the screen are as the game paints them now")
{
    struct Opener {
        const char* name;
        int answer;
    } openers[] = {{"score box", IDOK}, {"colour chooser", IDCANCEL}};
    for (const Opener& opener : openers) {
        const std::string name = opener.name;
        CAPTURE(name);
        wintest::ShownGame shown;
        Form1& game = shown.game;
        HWND window = platform::windowOf(game);
        testing::bet(game, 1);
        game.Command1.click();
        std::int16_t startPosition = 0;
        int cellsChecked = 0;
        int wrongPixels = -1;
        DialogDriver driver({[&](HWND dialog) {
                                 const RECT client = wintest::clientOnScreen(window);
                                 SetWindowPos(dialog, nullptr, client.right + 40, client.top, 0, 0,
                                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                                 startPosition = game.pos1;
                                 return true;
                             },
                             [&](HWND) { return game.pos1 != startPosition; },
                             [&](HWND) {
                                 const wintest::Pixels onScreen = wintest::screenPixels(window);
                                 const wintest::Pixels painted = wintest::printedPixels(window);
                                 wrongPixels = 0;
                                 for (int reel = 1; reel <= 3; ++reel)
                                     for (const platform::Image& cell : testing::reelCells(game, reel)) {
                                         const RECT place = wintest::placeOf(cell);
                                         cellsChecked += place.right > place.left && place.bottom > place.top;
                                         for (int y = place.top; y < place.bottom; ++y)
                                             for (int x = place.left; x < place.right; ++x)
                                                 wrongPixels += onScreen.at(x, y) != painted.at(x, y);
                                     }
                                 return true;
                             },
                             press(opener.answer)});
        if (opener.answer == IDOK)
            game.score.click();
        else
            game.color.click();
        REQUIRE(driver.seen.size() == 1);
        CHECK_FALSE(driver.ranOut);
        CHECK(cellsChecked == 9);
        CHECK(wrongPixels == 0);
    }
}
