// What a screen reader gets through the system's accessibility interface: names, descriptions
// and roles of the controls, cells named by the animal they show as the reels turn, lamps saying
// whether they are lit, and name changes announced. The cells and lamps are children of the
// game window's client object, with places, states, hit testing and navigation of their own.
#include "GameTestSupport.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <thread>
#include <vector>

using wintest::ScreenReader;

namespace {

const char* const Animals[4] = {"くま", "ひよこ", "ペンギン", "ぶた"};
const char* const Rows[3] = {"上", "中", "下"};
const char* const Columns[3] = {"左", "中", "右"};

std::string cellName(Form1& game, int row, int reel)
{
    const int index = testing::IndexOfRow[reel - 1][row];
    return "リール" + std::to_string(reel) + " " + Rows[row] + "の段: " + Animals[testing::symbolOf(game, reel, index)];
}

std::string lampName(int i, bool lit)
{
    return std::string("ランプ ") + Rows[i / 3] + "の段 " + Columns[i % 3] + ": " + (lit ? "点灯" : "消灯");
}

// Where an event came from, as a screen reader is told it.
struct Source {
    HWND window;
    LONG child;
    bool operator<(const Source& other) const
    {
        return window != other.window ? window < other.window : child < other.child;
    }
};

Source sourceOf(const platform::Control& control)
{
    HWND own = platform::windowOf(control);
    return {own ? own : wintest::formWindowOf(control), wintest::childIdOf(control)};
}

// Counts the events the system reports of each kind for each source, as a screen reader hears
// them, and keeps the name a screen reader reads on hearing each name change.
class Events {
public:
    Events()
    {
        current = this;
        hook_ = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_NAMECHANGE, nullptr, heard, GetCurrentProcessId(), 0,
                                WINEVENT_OUTOFCONTEXT);
    }
    ~Events()
    {
        UnhookWinEvent(hook_);
        current = nullptr;
    }
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;

    std::map<Source, int> nameChanges;
    std::map<Source, int> shown;
    std::map<Source, std::string> namesRead;

private:
    static void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        if (!current || object != OBJID_CLIENT)
            return;
        const Source source{window, child};
        if (event == EVENT_OBJECT_SHOW)
            ++current->shown[source];
        if (event != EVENT_OBJECT_NAMECHANGE)
            return;
        ++current->nameChanges[source];
        // As a screen reader does on the event: the object it names, and the name of the child there.
        IAccessible* named = nullptr;
        VARIANT id;
        VariantInit(&id);
        if (SUCCEEDED(AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &named, &id)) && named) {
            BSTR name = nullptr;
            if (SUCCEEDED(named->get_accName(id, &name)) && name) {
                current->namesRead[source] = platform::toUtf8(std::wstring(name, SysStringLen(name)));
                SysFreeString(name);
            }
            named->Release();
        }
    }
    static inline Events* current = nullptr;
    HWINEVENTHOOK hook_;
};

// A point of the form's client area, as a screen reader asks what lies there.
VARIANT hitAt(const ScreenReader& form, HWND window, POINT client)
{
    POINT screen = client;
    ClientToScreen(window, &screen);
    VARIANT hit;
    VariantInit(&hit);
    form.object()->accHitTest(screen.x, screen.y, &hit);
    return hit;
}

HWND windowOfObject(IDispatch* object)
{
    HWND window = nullptr;
    IAccessible* accessible = nullptr;
    if (object && SUCCEEDED(object->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&accessible)))) {
        WindowFromAccessibleObject(accessible, &window);
        accessible->Release();
    }
    return window;
}

} // namespace

TEST_CASE("buttons and labels are read by their captions and described; cells and lamps are graphics with names")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    struct Row {
        platform::Control* control;
        std::string name;
        std::string description;
        long role;
    };
    const Row rows[] = {
        {&f.Command1, "START!!", "", ROLE_SYSTEM_PUSHBUTTON},
        {&f.Command2, "STOP!", "リール1を止める", ROLE_SYSTEM_PUSHBUTTON},
        {&f.Command3, "STOP!", "リール2を止める", ROLE_SYSTEM_PUSHBUTTON},
        {&f.Command4, "STOP!", "リール3を止める", ROLE_SYSTEM_PUSHBUTTON},
        {&f.Command5, "BET !!", "コインを1枚賭ける", ROLE_SYSTEM_PUSHBUTTON},
        {&f.Label1, "←さぁ、はじめよう。", "案内", ROLE_SYSTEM_STATICTEXT},
        {&f.Label4, "20", "手持ちのコイン", ROLE_SYSTEM_STATICTEXT},
        {&f.Label5, "0", "賭けたコイン", ROLE_SYSTEM_STATICTEXT},
        {&f.Label6, "手持ち↓↓", "", ROLE_SYSTEM_STATICTEXT},
        {&f.Image1[2], cellName(f, 0, 1), "", ROLE_SYSTEM_GRAPHIC},
        {&f.Image3[1], cellName(f, 2, 2), "", ROLE_SYSTEM_GRAPHIC},
        {&f.Image2[3], "絵柄: ぶた", "", ROLE_SYSTEM_GRAPHIC},
        {&f.Label3, "Label3", "今日の運勢", ROLE_SYSTEM_STATICTEXT},
        {&f.Shape1[0], lampName(0, false), "", ROLE_SYSTEM_GRAPHIC},
        {&f.Shape1[7], lampName(7, false), "", ROLE_SYSTEM_GRAPHIC},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        const wintest::HeardControl heard = wintest::heardOf(*row.control);
        CHECK(heard.name == row.name);
        CHECK(heard.description == row.description);
        CHECK(heard.role == row.role);
    }
}

TEST_CASE("the game window's client object has the cells, symbols and lamps as children, then its windows")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    HWND window = platform::windowOf(f);
    const ScreenReader form(window);
    REQUIRE(form.found());
    CHECK(form.role() == ROLE_SYSTEM_CLIENT);
    int windows = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        ++windows;
    const long drawn = 9 + 4 + 9;
    REQUIRE(form.childCount() == drawn + windows);

    // As a screen reader walks them: the drawn controls by id, the windows as objects of their own.
    std::vector<VARIANT> children(std::size_t(drawn + windows));
    long obtained = 0;
    REQUIRE(SUCCEEDED(AccessibleChildren(form.object(), 0, long(children.size()), children.data(), &obtained)));
    REQUIRE(obtained == drawn + windows);
    std::map<std::string, int> namesOfDrawn;
    std::vector<HWND> windowsHeard;
    for (const VARIANT& child : children) {
        if (child.vt == VT_I4) {
            CHECK(form.role(child.lVal) == ROLE_SYSTEM_GRAPHIC);
            ++namesOfDrawn[form.name(child.lVal)];
        } else if (child.vt == VT_DISPATCH) {
            windowsHeard.push_back(windowOfObject(child.pdispVal));
        }
    }
    for (VARIANT& child : children)
        VariantClear(&child);
    CHECK(namesOfDrawn.size() == std::size_t(drawn));  // every name its own
    CHECK(namesOfDrawn.count(cellName(f, 1, 3)) == 1);
    CHECK(namesOfDrawn.count("絵柄: くま") == 1);
    CHECK(namesOfDrawn.count(lampName(4, false)) == 1);
    REQUIRE(windowsHeard.size() == std::size_t(windows));
    CHECK(std::count(windowsHeard.begin(), windowsHeard.end(), platform::windowOf(f.Command1)) == 1);
    CHECK(std::count(windowsHeard.begin(), windowsHeard.end(), platform::windowOf(f.Label4)) == 1);

    // Hidden symbols and unlit lamps are there, but unseen; cells are seen; none takes the focus.
    for (const platform::Control* control : {static_cast<platform::Control*>(&f.Image2[0]), static_cast<platform::Control*>(&f.Shape1[3])})
        CHECK((form.state(wintest::childIdOf(*control)) & STATE_SYSTEM_INVISIBLE) != 0);
    const long cellState = form.state(wintest::childIdOf(f.Image4[1]));
    CHECK((cellState & STATE_SYSTEM_INVISIBLE) == 0);
    CHECK((cellState & STATE_SYSTEM_FOCUSABLE) == 0);

    // Navigation: from the form to its first and last child, and from each drawn child to the next.
    VARIANT found;
    VariantInit(&found);
    REQUIRE(form.object()->accNavigate(NAVDIR_FIRSTCHILD, wintest::childVariant(CHILDID_SELF), &found) == S_OK);
    CHECK(found.vt == VT_I4);
    CHECK(found.lVal == 1);
    for (long id = 1; id < drawn; ++id) {
        CAPTURE(id);
        REQUIRE(form.object()->accNavigate(NAVDIR_NEXT, wintest::childVariant(id), &found) == S_OK);
        CHECK(found.vt == VT_I4);
        CHECK(found.lVal == id + 1);
        REQUIRE(form.object()->accNavigate(NAVDIR_PREVIOUS, wintest::childVariant(id + 1), &found) == S_OK);
        CHECK(found.lVal == id);
    }
    REQUIRE(form.object()->accNavigate(NAVDIR_NEXT, wintest::childVariant(drawn), &found) == S_OK);
    CHECK(found.vt == VT_DISPATCH);
    CHECK(windowOfObject(found.pdispVal) == windowsHeard.front());
    VariantClear(&found);
    CHECK(form.object()->accNavigate(NAVDIR_NEXT, wintest::childVariant(drawn + windows), &found) == S_FALSE);
    CHECK(form.object()->accNavigate(NAVDIR_PREVIOUS, wintest::childVariant(1), &found) == S_FALSE);
}

LRESULT CALLBACK passEverythingOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    return DefSubclassProc(window, message, wParam, lParam);
}

// A tool that subclasses the game window, as a test counting its paints does, takes nothing away
// from what a screen reader finds there.
TEST_CASE("the game window subclassed by someone else still answers for its drawn children")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    HWND window = platform::windowOf(f);
    const long before = ScreenReader(window).childCount();
    REQUIRE(SetWindowSubclass(window, passEverythingOn, 1, 0));
    const ScreenReader form(window);
    CHECK(form.childCount() == before);
    const platform::Image& cell = testing::cellAt(f, 1, 2);
    CHECK(form.name(wintest::childIdOf(cell)) == cellName(f, 1, 2));
    RECT place = form.location(wintest::childIdOf(cell));
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
    CHECK(wintest::describe(place) == wintest::describe(cell.native().box));
    RemoveWindowSubclass(window, passEverythingOn, 1);
}

TEST_CASE("a point on the game window is a button, a lit lamp's circle, the cell around it or the form")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    testing::playStartUpWin(f);
    wintest::settle(50);
    REQUIRE(testing::litLamps(f) == "100010001");
    HWND window = platform::windowOf(f);
    const ScreenReader form(window);
    const RECT lamp = wintest::placeOf(f.Shape1[4]);
    const RECT cell = wintest::placeOf(testing::cellAt(f, 1, 2));
    const RECT button = wintest::placeOf(f.Command1);
    struct Probe {
        const char* what;
        POINT point;
        const platform::Control* expected;  // null: the form itself
    } probes[] = {
        {"the lit lamp's centre", {(lamp.left + lamp.right) / 2, (lamp.top + lamp.bottom) / 2}, &f.Shape1[4]},
        {"the lamp box's corner, outside its circle", {lamp.left, lamp.top}, &testing::cellAt(f, 1, 2)},
        {"the cell's corner", {cell.left + 1, cell.top + 1}, &testing::cellAt(f, 1, 2)},
        {"an unlit lamp's centre", {(wintest::placeOf(f.Shape1[1]).left + wintest::placeOf(f.Shape1[1]).right) / 2,
                                    (wintest::placeOf(f.Shape1[1]).top + wintest::placeOf(f.Shape1[1]).bottom) / 2},
         &testing::cellAt(f, 0, 2)},
        {"the window's corner", {2, 2}, nullptr},
    };
    for (const Probe& probe : probes) {
        CAPTURE(probe.what);
        VARIANT hit = hitAt(form, window, probe.point);
        REQUIRE(hit.vt == VT_I4);
        CHECK(hit.lVal == (probe.expected ? wintest::childIdOf(*probe.expected) : CHILDID_SELF));
    }
    VARIANT onButton = hitAt(form, window, POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    REQUIRE(onButton.vt == VT_DISPATCH);
    CHECK(windowOfObject(onButton.pdispVal) == platform::windowOf(f.Command1));
    VariantClear(&onButton);
}

TEST_CASE("the accessible objects are COM objects of their own, and count their references across threads")
{
    wintest::ShownGame shown;
    for (HWND window : {platform::windowOf(shown.game), platform::windowOf(shown.game.Command2)}) {
        const ScreenReader reader(window);
        REQUIRE(reader.found());
        IAccessible* object = reader.object();
        IUnknown* identity = nullptr;
        REQUIRE(SUCCEEDED(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity))));
        IDispatch* dispatch = nullptr;
        REQUIRE(SUCCEEDED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))));
        IUnknown* identityAgain = nullptr;
        REQUIRE(SUCCEEDED(dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identityAgain))));
        CHECK(identityAgain == identity);
        // Only what the object is itself: the system's object behind it keeps its other interfaces.
        for (const IID& other : {IID_IOleWindow, IID_IEnumVARIANT, IID_IServiceProvider}) {
            void* answer = reinterpret_cast<void*>(1);
            CHECK(object->QueryInterface(other, &answer) == E_NOINTERFACE);
            CHECK(answer == nullptr);
        }
        identityAgain->Release();
        dispatch->Release();
        identity->Release();

        // References taken and given back on four threads at once leave the count as it was.
        constexpr int Rounds = 200000;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([object] {
                for (int i = 0; i < Rounds; ++i) {
                    object->AddRef();
                    object->Release();
                }
            });
        for (std::thread& thread : threads)
            thread.join();
        const ULONG raised = object->AddRef();
        CHECK(object->Release() == raised - 1);
        CHECK(object->AddRef() == raised);
        object->Release();
    }
}

TEST_CASE("cells are named by the animal they show as the reels turn, and say so when it changes")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    testing::ScriptedDialogs dialogs;
    for (platform::Timer* timer : {&f.Timer1, &f.Timer2, &f.Timer3})
        timer->setInterval(1000000);
    testing::bet(f, 1);
    f.Command1.click();
    Events heard;
    // Each reel ticked a different number of times, a pause after each tick; a tick that leaves a
    // cell's animal as it was (a reel's first, from the start-up grid) changes no name.
    std::map<Source, int> changed;
    for (int reel = 1; reel <= 3; ++reel)
        for (int tick = 0; tick < reel; ++tick) {
            std::vector<std::string> before;
            for (int row = 0; row < 3; ++row)
                before.push_back(cellName(f, row, reel));
            testing::tickReel(f, reel, 1);
            wintest::settle(30);
            for (int row = 0; row < 3; ++row)
                changed[sourceOf(testing::cellAt(f, row, reel))] += cellName(f, row, reel) != before[std::size_t(row)];
        }
    const ScreenReader form(platform::windowOf(f));
    int changes = 0;
    for (int row = 0; row < 3; ++row)
        for (int reel = 1; reel <= 3; ++reel) {
            CAPTURE(row);
            CAPTURE(reel);
            const platform::Control& cell = testing::cellAt(f, row, reel);
            const Source source = sourceOf(cell);
            CHECK(source.window == platform::windowOf(f));
            CHECK(form.name(source.child) == cellName(f, row, reel));
            CHECK(heard.nameChanges[source] == changed[source]);
            if (changed[source])
                CHECK(heard.namesRead[source] == cellName(f, row, reel));
            changes += changed[source];
        }
    CHECK(changes >= 9);
}

TEST_CASE("lamps say whether they are lit, and announce it")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    Events heard;
    testing::playStartUpWin(f);
    wintest::settle(50);
    const ScreenReader form(platform::windowOf(f));
    for (int i = 0; i < 9; ++i) {
        CAPTURE(i);
        const bool lit = i == 0 || i == 4 || i == 8;
        const Source lamp = sourceOf(f.Shape1[std::size_t(i)]);
        CHECK(form.name(lamp.child) == lampName(i, lit));
        CHECK(heard.nameChanges[lamp] == (lit ? 1 : 0));
        CHECK(heard.shown[lamp] == (lit ? 1 : 0));
        CHECK(((form.state(lamp.child) & STATE_SYSTEM_INVISIBLE) == 0) == lit);
        if (lit)
            CHECK(heard.namesRead[lamp] == lampName(i, true));
    }
}
