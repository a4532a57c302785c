// What a screen reader gets through the system's accessibility interface: names, descriptions
// and roles of the controls, cells named by the animal they show as the reels turn, lamps saying
// whether they are lit, and name changes announced.
#include "GameTestSupport.h"
#include "Win32TestSupport.h"

#include <doctest.h>

#include <oleacc.h>

#include <map>

namespace {

// The control's accessible object, as a screen reader asks the system for it.
class Accessible {
public:
    explicit Accessible(HWND window)
    {
        AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&object_));
    }
    ~Accessible()
    {
        if (object_)
            object_->Release();
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    bool found() const { return object_ != nullptr; }
    std::string name() const { return text(&IAccessible::get_accName); }
    std::string description() const { return text(&IAccessible::get_accDescription); }
    long role() const
    {
        VARIANT role;
        VariantInit(&role);
        if (!object_ || FAILED(object_->get_accRole(self(), &role)) || role.vt != VT_I4)
            return 0;
        return role.lVal;
    }

private:
    static VARIANT self()
    {
        VARIANT child;
        VariantInit(&child);
        child.vt = VT_I4;
        child.lVal = CHILDID_SELF;
        return child;
    }

    std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const
    {
        BSTR value = nullptr;
        if (!object_ || FAILED((object_->*get)(self(), &value)) || !value)
            return {};
        std::string result = platform::toUtf8(std::wstring(value, SysStringLen(value)));
        SysFreeString(value);
        return result;
    }

    IAccessible* object_ = nullptr;
};

const char* const Animals[4] = {"くま", "ひよこ", "ペンギン", "ぶた"};
const char* const Rows[3] = {"上", "中", "下"};

std::string cellName(Form1& game, int row, int reel)
{
    const int index = testing::IndexOfRow[reel - 1][row];
    return "リール" + std::to_string(reel) + " " + Rows[row] + "の段: " + Animals[testing::symbolOf(game, reel, index)];
}

// Counts the name changes the system reports for each window, as a screen reader hears them.
class NameChanges {
public:
    NameChanges()
    {
        current = this;
        hook_ = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, heard, GetCurrentProcessId(),
                                0, WINEVENT_OUTOFCONTEXT);
    }
    ~NameChanges()
    {
        UnhookWinEvent(hook_);
        current = nullptr;
    }
    NameChanges(const NameChanges&) = delete;
    NameChanges& operator=(const NameChanges&) = delete;

    std::map<HWND, int> changes;

private:
    static void CALLBACK heard(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        if (current && object == OBJID_CLIENT && child == CHILDID_SELF)
            ++current->changes[window];
    }
    static inline NameChanges* current = nullptr;
    HWINEVENTHOOK hook_;
};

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
        {&f.Shape1[0], "ランプ 上の段 左: 消灯", "", ROLE_SYSTEM_GRAPHIC},
        {&f.Shape1[7], "ランプ 下の段 中: 消灯", "", ROLE_SYSTEM_GRAPHIC},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        Accessible accessible(platform::windowOf(*row.control));
        REQUIRE(accessible.found());
        CHECK(accessible.name() == row.name);
        CHECK(accessible.description() == row.description);
        CHECK(accessible.role() == row.role);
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
    NameChanges heard;
    // Each reel ticked a different number of times, a pause after each tick; a tick that leaves a
    // cell's animal as it was (a reel's first, from the start-up grid) changes no name.
    std::map<HWND, int> changed;
    for (int reel = 1; reel <= 3; ++reel)
        for (int tick = 0; tick < reel; ++tick) {
            std::vector<std::string> before;
            for (int row = 0; row < 3; ++row)
                before.push_back(cellName(f, row, reel));
            testing::tickReel(f, reel, 1);
            wintest::settle(30);
            for (int row = 0; row < 3; ++row)
                changed[platform::windowOf(testing::cellAt(f, row, reel))] += cellName(f, row, reel) != before[std::size_t(row)];
        }
    int changes = 0;
    for (int row = 0; row < 3; ++row)
        for (int reel = 1; reel <= 3; ++reel) {
            CAPTURE(row);
            CAPTURE(reel);
            HWND cell = platform::windowOf(testing::cellAt(f, row, reel));
            CHECK(Accessible(cell).name() == cellName(f, row, reel));
            CHECK(heard.changes[cell] == changed[cell]);
            changes += changed[cell];
        }
    CHECK(changes >= 9);
}

TEST_CASE("lamps say whether they are lit, and announce it")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    NameChanges heard;
    testing::playStartUpWin(f);
    wintest::settle(50);
    const char* const columns[3] = {"左", "中", "右"};
    for (int i = 0; i < 9; ++i) {
        CAPTURE(i);
        const bool lit = i == 0 || i == 4 || i == 8;
        HWND lamp = platform::windowOf(f.Shape1[std::size_t(i)]);
        CHECK(Accessible(lamp).name() ==
              std::string("ランプ ") + Rows[i / 3] + "の段 " + columns[i % 3] + ": " + (lit ? "点灯" : "消灯"));
        CHECK(heard.changes[lamp] == (lit ? 1 : 0));
    }
}
