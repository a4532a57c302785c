// Text as the windows hold it: the how-to-play text read back through the rich edit control as it
// was set, every caption drawable in its font, each label showing its caption and asking the
// system nothing when it is set again unchanged, and the font found on a system that lacks the
// game's.
#include "Fonts.h"
#include "FontFamilies.h"
#include "Form2.h"
#include "GameTestSupport.h"
#include "RichTextBox.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

namespace {

int count(const std::string& text, const std::string& part)
{
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

// Characters of the text that the font has no glyph for.
int missingGlyphs(HWND window, HFONT font, const std::wstring& text)
{
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc, text.c_str(), int(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    int missing = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        missing += glyphs[i] == 0xFFFF && text[i] != L'\r' && text[i] != L'\n';
    return missing;
}

// Counts the WM_SETTEXT messages that reach one window, for as long as it lives; one at a time.
class TextSettings {
public:
    explicit TextSettings(HWND window) : window_(window)
    {
        counted_ = this;
        previous_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextSettings::procedure)));
    }
    ~TextSettings()
    {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        counted_ = nullptr;
    }
    TextSettings(const TextSettings&) = delete;
    TextSettings& operator=(const TextSettings&) = delete;

    int count = 0;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SETTEXT)
            ++counted_->count;
        return CallWindowProcW(counted_->previous_, window, message, wParam, lParam);
    }

    static inline TextSettings* counted_ = nullptr;
    HWND window_;
    WNDPROC previous_;
};

HFONT fontOf(HWND window)
{
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

} // namespace

TEST_CASE("the how-to-play text reads back as the game set it: 18 lines, 17 CR LF, no break at the end")
{
    wintest::ShownGame shown;
    shown.game.gamehelp.click();
    const std::string text = shown.game.helpWindow()->RichTextBox1.Text();
    CHECK(count(text, "\r\n") == 17);
    CHECK(count(text, "\r") == 17);
    CHECK(count(text, "\n") == 17);
    CHECK(text.rfind("遊びかた\r\n\r\n↓↓↓↓スタート方法↓↓↓↓\r\n", 0) == 0);
    CHECK(text.size() >= 2);
    CHECK(text.substr(text.size() - 2) != "\r\n");
    CHECK(text.find("BET2枚：上横ライン、下横ライン\r\nBET３枚：") != std::string::npos);
    CHECK(text.substr(text.size() - std::string("ファイルメニューから終了をクリック").size()) ==
          "ファイルメニューから終了をクリック");
    // What the control's plain WM_GETTEXT gives, for comparison: the figures are printed.
    HWND box = platform::windowOf(shown.game.helpWindow()->RichTextBox1);
    const std::string plain = wintest::textOf(box);
    MESSAGE("WM_GETTEXT: " << plain.size() << " bytes, " << count(plain, "\r\n") << " CR LF, " << count(plain, "\r")
                           << " CR, " << count(plain, "\n") << " LF; EM_GETTEXTEX with GT_USECRLF: " << text.size()
                           << " bytes, " << count(text, "\r\n") << " CR LF");
}

TEST_CASE("any text round-trips through the rich edit box, breaks at the end and empty lines included")
{
    wintest::ShownGame shown;
    shown.game.gamehelp.click();
    platform::RichTextBox& box = shown.game.helpWindow()->RichTextBox1;
    const char* const texts[] = {
        "", "a", "a\r\nb", "a\r\n", "\r\n", "\r\n\r\n", "遊びかた\r\n\r\n↓↓↓↓", "一行目\r\n\r\n\r\n四行目\r\n",
    };
    for (const char* text : texts) {
        CAPTURE(std::string(text));
        box.setText(text);
        CHECK(box.Text() == text);
        box.setText(box.Text() + "続き");
        CHECK(box.Text() == std::string(text) + "続き");
    }
}

TEST_CASE("every caption of the game and the help text have glyphs in the fonts they are drawn in")
{
    wintest::ShownGame shown;
    Form1& f = shown.game;
    f.Label2.setCaption("ひだりななめOK　得点BET*3=9");
    f.Label3.setCaption("凶!家で静かにしてなさい。");
    std::vector<platform::Control*> captioned = {&f.Command1, &f.Command2, &f.Command5, &f.Label1, &f.Label2,
                                                 &f.Label3,   &f.Label4,   &f.Label5,   &f.Label6};
    for (platform::Control* control : captioned) {
        HWND window = platform::windowOf(*control);
        CAPTURE(wintest::textOf(window));
        CHECK(missingGlyphs(window, fontOf(window), platform::toWide(wintest::textOf(window))) == 0);
    }
    f.gamehelp.click();
    HWND box = platform::windowOf(f.helpWindow()->RichTextBox1);
    const std::wstring help = platform::toWide(f.helpWindow()->RichTextBox1.Text());
    // The rich edit box keeps its font as a character format and may not answer WM_GETFONT: the
    // same font is made here from the game's size for it, 9.75 bold points.
    HFONT font = fontOf(box);
    LOGFONTW description{};
    description.lfHeight = -13;
    description.lfWeight = FW_BOLD;
    description.lfCharSet = SHIFTJIS_CHARSET;
    platform::japaneseFontFace().copy(description.lfFaceName, LF_FACESIZE - 1);
    HFONT made = font ? nullptr : CreateFontIndirectW(&description);
    CHECK(missingGlyphs(box, font ? font : made, help) == 0);
    if (made)
        DeleteObject(made);
}

TEST_CASE("the font is the first of the game's families with Japanese glyphs that is installed")
{
    const std::set<std::wstring> installed = platform::installedJapaneseFamilies();
    // The IPA font that the Linux side has: found by enumeration, with no alias set up for it.
    CHECK(installed.count(L"IPAPGothic") == 1);
    CHECK(installed.count(platform::japaneseFontFace()) == 1);
    struct Row {
        std::set<std::wstring> installed;
        std::wstring chosen;
    };
    const Row rows[] = {
        {{L"IPAGothic", L"IPAPGothic"}, L"IPAPGothic"},
        {{L"IPAPGothic", L"MS UI Gothic", L"Meiryo UI"}, L"Meiryo UI"},
        {{L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF", L"IPAPGothic"}, L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF"},
        {{L"Noto Sans CJK JP", L"Arial"}, L"Noto Sans CJK JP"},
        {{L"Arial"}, L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF"},
        {{}, L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF"},
    };
    for (const Row& row : rows) {
        CAPTURE(platform::toUtf8(row.chosen));
        CHECK(platform::chooseFontFace(row.installed) == row.chosen);
    }
    CHECK(platform::toWide(platform::japaneseFontFamilies().front()) == L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");
}

// A win changes the result, the balance and the bet at once; each label's window must hold the new
// caption, which is what the system draws and what every tool reads.
TEST_CASE("after a winning spin every label's window shows its caption")
{
    wintest::ShownGame shown;
    Form1& game = shown.game;
    const std::string balanceBefore = game.Label4.Caption();
    testing::playStartUpWin(game);
    REQUIRE(game.Label4.Caption() != balanceBefore);
    for (const platform::Label* label : {&game.Label1, &game.Label2, &game.Label3, &game.Label4, &game.Label5, &game.Label6})
        CHECK(wintest::textOf(platform::windowOf(*label)) == label->Caption());
}

// START sets Label1 to "気になる結果は?" each time, as it already reads after the first: the system is
// asked nothing then, neither to repaint nor to tell a screen reader of a new name.
TEST_CASE("a caption set again unchanged reaches no window; a changed one does")
{
    wintest::ShownGame shown;
    Form1& game = shown.game;
    testing::bet(game, 1);
    game.Command1.click();
    testing::stopAllReels(game);
    testing::bet(game, 1);
    REQUIRE(game.Label1.Caption() == "気になる結果は?");
    {
        TextSettings label1(platform::windowOf(game.Label1));
        game.Command1.click();
        CHECK(label1.count == 0);
    }
    testing::stopAllReels(game);
    TextSettings label4(platform::windowOf(game.Label4));
    testing::bet(game, 1);
    CHECK(label4.count == 1);
}
