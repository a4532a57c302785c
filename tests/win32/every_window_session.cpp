// Plays one session of a game program as a person would, through real keys and clicks (SendInput),
// and opens each of its windows, boxes and choosers on the way: the help window (its text
// selected, its scroll bar dragged, closed and opened again), the version box, the score's error
// box, the colour chooser with its custom colours, both roads through START's boxes, a spin and its
// fortune, the three speeds, the system menu and a screen reader's questions; then 終了. After
// every step it lists the modules loaded in the game's process, and writes their names into the
// list file, one a line. Exits with 0 only when every step came as expected and the game ended with
// exit code 0; a game that fails a step is ended by force.
// Usage: every_window_session.exe PROGRAM.exe MODULE_LIST_FILE
#include "Driving.h"

#include <windows.h>

#include <colordlg.h>
#include <oleacc.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* GameCaption = L"今日の調子は？";
constexpr const wchar_t* HelpCaption = L"あそびかた";
constexpr const wchar_t* BoxClass = L"#32770";
constexpr DWORD StepWaitMs = 15000;
constexpr DWORD SpinMs = 600;
constexpr DWORD EndWaitMs = 15000;

using namespace drive;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void say(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

void waitUntil(const std::function<bool()>& done, const std::string& what)
{
    if (!waitFor(done, StepWaitMs))
        throw Failure("waited " + std::to_string(StepWaitMs) + " ms in vain for " + what);
}

class Game {
public:
    explicit Game(const std::wstring& program)
    {
        std::wstring folder = program.substr(0, program.find_last_of(L"\\/") + 1);
        std::wstring command = L"\"" + program + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // Started in its own folder, as a double click in the folder starts it.
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                            &process_))
            throw Failure("the program did not start");
        CloseHandle(process_.hThread);
    }
    ~Game()
    {
        if (running())
            TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hProcess);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    HANDLE handle() const { return process_.hProcess; }
    DWORD id() const { return process_.dwProcessId; }

    // The game's visible top-level window with this caption, of this class if one is given.
    HWND window(const std::wstring& caption, const wchar_t* className = nullptr) const
    {
        return findWindow(process_.dwProcessId, caption, className);
    }

    HWND waitForWindow(const std::wstring& caption, const wchar_t* className = nullptr) const
    {
        HWND found = nullptr;
        waitUntil([&] { return (found = window(caption, className)) != nullptr; }, "the window " + utf8(caption));
        return found;
    }

    void waitUntilGone(const std::wstring& caption) const
    {
        waitUntil([&] { return window(caption) == nullptr; }, "the window " + utf8(caption) + " to go");
    }

    // The names of the modules loaded now; added to those seen before.
    void noteModules()
    {
        HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process_.dwProcessId);
        if (snapshot == INVALID_HANDLE_VALUE)
            return;
        MODULEENTRY32W entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry))
            modules.insert(utf8(entry.szExePath));
        CloseHandle(snapshot);
    }

    std::set<std::string> modules;

private:
    PROCESS_INFORMATION process_{};
};

// The keyboard's state in the game's thread: its focus, and whether it is in a menu's loop.
GUITHREADINFO threadState(HWND window)
{
    GUITHREADINFO state{};
    state.cbSize = sizeof state;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &state);
    return state;
}

bool inMenu(HWND window)
{
    const GUITHREADINFO state = threadState(window);
    return (state.flags & GUI_INMENUMODE) && state.hwndMenuOwner == window;
}

// Keys go to the window in front, and in it to the focus: a window of the game is put there first,
// and keys wait until the focus is inside it. Under load, the focus stayed a moment with a window
// just closed, and F10 went there while the rest went on to press START.
void bringToFront(HWND window)
{
    SetForegroundWindow(window);
    waitUntil([&] {
        const HWND focus = threadState(window).hwndFocus;
        return GetForegroundWindow() == window && (focus == window || IsChild(window, focus));
    }, "the window " + utf8(textOf(window)) + " in front with the focus");
}

// The button of a box or chooser with this identifier, clicked.
void clickButton(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    if (!button)
        throw Failure("no button " + std::to_string(id) + " on " + utf8(textOf(dialog)));
    clickAt(centreOf(button));
}

HWND childButton(HWND game, const std::wstring& caption, int nth = 0)
{
    std::vector<HWND> found;
    for (HWND child = GetWindow(game, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (textOf(child) == caption)
            found.push_back(child);
    // From left to right, as the player sees them.
    std::sort(found.begin(), found.end(), [](HWND a, HWND b) { return centreOf(a).x < centreOf(b).x; });
    if (std::size_t(nth) >= found.size())
        throw Failure("no button " + utf8(caption) + " on the game window");
    return found[std::size_t(nth)];
}

constexpr int NoSubmenu = -1;

// F10 selects the menu bar's first title; Right moves to the next, Down opens the menu on its
// first item, and each Down after moves one item on, over the separators; Right opens a submenu
// on its first row.
void chooseMenuItem(HWND game, int title, int item, int row = NoSubmenu)
{
    bringToFront(game);
    // F10 would leave the menu bar again if something (a lone Alt) had entered it already.
    if (!inMenu(game))
        press(VK_F10);
    waitUntil([&] { return inMenu(game); }, "the menu bar of " + utf8(textOf(game)));
    pressTimes(VK_RIGHT, title);
    press(VK_DOWN);
    pressTimes(VK_DOWN, item);
    if (row != NoSubmenu) {
        press(VK_RIGHT);
        pressTimes(VK_DOWN, row);
    }
    press(VK_RETURN);
}

constexpr int FileMenu = 0;
constexpr int HelpMenu = 1;
constexpr int ScoreItem = 0;
constexpr int SpeedItem = 1;
constexpr int ColourItem = 2;
constexpr int EndItem = 3;
constexpr int SlowRow = 0;
constexpr int NormalRow = 1;
constexpr int FastRow = 2;
constexpr int HowToPlayItem = 0;
constexpr int VersionItem = 1;

HWND richEditOf(HWND help)
{
    for (HWND child = GetWindow(help, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (classOf(child).rfind(L"RichEdit", 0) == 0 || classOf(child).rfind(L"RICHEDIT", 0) == 0)
            return child;
    throw Failure("no rich edit in the help window");
}

// A screen reader's first question to a window, answered in the game's process.
void askLikeScreenReader(HWND window)
{
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_GETOBJECT, 0, LPARAM(OBJID_CLIENT), SMTO_ABORTIFHUNG, StepWaitMs, &answer);
}

void useHelpWindow(Game& game, HWND main)
{
    chooseMenuItem(main, HelpMenu, HowToPlayItem);
    HWND help = game.waitForWindow(HelpCaption);
    HWND text = richEditOf(help);
    const RECT client = clientOnScreen(text);
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    dragFromTo(POINT{client.left + 10, client.top + 8}, POINT{client.left + 160, client.top + 60}, 10);
    bringToFront(help);
    press('A');
    pressWith(VK_CONTROL, 'C');
    clickAt(POINT{client.right + bar / 2, client.bottom - arrow / 2});
    dragFromTo(POINT{client.right + bar / 2, client.top + arrow + 4}, POINT{client.right + bar / 2, client.bottom - arrow - 4},
               10);
    askLikeScreenReader(text);
    game.noteModules();
    bringToFront(help);
    pressWith(VK_MENU, VK_F4);
    game.waitUntilGone(HelpCaption);
    chooseMenuItem(main, HelpMenu, HowToPlayItem);
    game.waitForWindow(HelpCaption);
    pressWith(VK_MENU, VK_F4);
    game.waitUntilGone(HelpCaption);
    say("ok: the help window, its text selected and scrolled, closed and opened again");
}

void answerBox(Game& game, const std::wstring& caption, int button)
{
    HWND box = game.waitForWindow(caption, BoxClass);
    game.noteModules();
    clickButton(box, button);
    waitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, "the box " + utf8(caption) + " to close");
}

void useBoxes(Game& game, HWND main)
{
    chooseMenuItem(main, HelpMenu, VersionItem);
    answerBox(game, L"Rotamo", IDOK);
    chooseMenuItem(main, FileMenu, ScoreItem);
    answerBox(game, L"エラーメッセージ", IDOK);
    // START with nothing bet: No, then No again; then Yes, and OK.
    clickAt(centreOf(childButton(main, L"START!!")));
    answerBox(game, L"確認メッセージ!!", IDNO);
    answerBox(game, L"確認メッセージ!!", IDNO);
    clickAt(centreOf(childButton(main, L"START!!")));
    answerBox(game, L"確認メッセージ!!", IDYES);
    answerBox(game, L"確認メッセージ", IDOK);
    say("ok: the version box, the score's error box and START's boxes");
}

void useColourChooser(Game& game, HWND main)
{
    chooseMenuItem(main, FileMenu, ColourItem);
    waitUntil(
        [&] {
            for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == game.id() && IsWindowVisible(window) && classOf(window) == BoxClass &&
                    GetDlgItem(window, COLOR_MIX)) {
                    clickButton(window, COLOR_MIX);
                    game.noteModules();
                    clickButton(window, IDCANCEL);
                    return true;
                }
            }
            return false;
        },
        "the colour chooser");
    waitUntil([&] { return GetForegroundWindow() == main; }, "the game window in front after the chooser");
    say("ok: the colour chooser, its custom colours shown, cancelled");
}

void playSpin(Game& game, HWND main)
{
    clickAt(centreOf(childButton(main, L"BET !!")));
    clickAt(centreOf(childButton(main, L"START!!")));
    Sleep(SpinMs);
    for (int reel = 0; reel < 3; ++reel)
        clickAt(centreOf(childButton(main, L"STOP!", reel)));
    chooseMenuItem(main, FileMenu, ScoreItem);
    Sleep(SpinMs);
    if (game.window(L"エラーメッセージ", BoxClass))
        throw Failure("the score after a spin showed the error box");
    for (int row : {SlowRow, FastRow, NormalRow})
        chooseMenuItem(main, FileMenu, SpeedItem, row);
    askLikeScreenReader(main);
    askLikeScreenReader(childButton(main, L"START!!"));
    bringToFront(main);
    pressWith(VK_MENU, VK_SPACE);
    Sleep(SpinMs);
    press(VK_ESCAPE);
    press(VK_ESCAPE);
    game.noteModules();
    say("ok: a spin, its fortune, the speeds, the system menu and a screen reader's questions");
}

void endThroughMenu(Game& game, HWND main)
{
    game.noteModules();
    chooseMenuItem(main, FileMenu, EndItem);
    if (WaitForSingleObject(game.handle(), EndWaitMs) != WAIT_OBJECT_0)
        throw Failure("the game still ran " + std::to_string(EndWaitMs) + " ms after 終了");
    DWORD code = 1;
    GetExitCodeProcess(game.handle(), &code);
    if (code != 0)
        throw Failure("the game ended with exit code " + std::to_string(code));
    say("ok: 終了 ended the game with exit code 0");
}

void writeModules(const std::set<std::string>& modules, const std::wstring& file)
{
    FILE* out = _wfopen(file.c_str(), L"w");
    if (!out)
        throw Failure("cannot write the module list");
    for (const std::string& module : modules)
        std::fprintf(out, "%s\n", module.c_str());
    std::fclose(out);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        say("usage: every_window_session.exe PROGRAM.exe MODULE_LIST_FILE");
        return 2;
    }
    try {
        Game game(argv[1]);
        HWND main = game.waitForWindow(GameCaption);
        WaitForInputIdle(game.handle(), StepWaitMs);
        game.noteModules();
        useHelpWindow(game, main);
        useBoxes(game, main);
        useColourChooser(game, main);
        playSpin(game, main);
        endThroughMenu(game, main);
        writeModules(game.modules, argv[2]);
        say("the game's process loaded " + std::to_string(game.modules.size()) + " modules");
        return 0;
    } catch (const Failure& failure) {
        say(std::string("FAIL: ") + failure.what());
        return 1;
    }
}
