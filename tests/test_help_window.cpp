// The how-to-play window: its text to the character, one instance, and reopening after a close.
#include "Form1.h"
#include "Form2.h"
#include "GameTestSupport.h"

#include <algorithm>
#include "Doctest.h"

namespace {

const char* const HelpLines[18] = {
    "遊びかた",
    "",
    "↓↓↓↓スタート方法↓↓↓↓",
    "BETボタンで、３枚以内の数を賭けてからスタートボタンを押します。",
    "ストップボタンをひとつづつ押し、スロットを止めます。",
    "",
    "↓↓↓↓有効なライン↓↓↓↓",
    "BET1枚：真中横ライン",
    "BET2枚：上横ライン、下横ライン",
    "BET３枚：真中横ライン、右斜めライン、左斜めライン",
    "",
    "↓↓↓↓ボーナス得点↓↓↓↓",
    "BET1枚：*2枚",
    "BET2枚：*3枚",
    "BET3枚：*3枚",
    "",
    "↓↓↓↓終了方法↓↓↓↓",
    "ファイルメニューから終了をクリック",
};

std::string expectedText()
{
    std::string text;
    for (int i = 0; i < 18; ++i)
        text += (i ? "\r\n" : "") + std::string(HelpLines[i]);
    return text;
}

int crLfCount(const std::string& text)
{
    int count = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++count;
    return count;
}

const char* const Caption = "あそびかた";

} // namespace

TEST_CASE("the help text to the character")
{
    Form1 game;
    game.Show();
    game.gamehelp.click();
    const std::string text = game.helpWindow()->RichTextBox1.Text();
    CHECK(text == expectedText());
    CHECK(crLfCount(text) == 17);
    CHECK(text.back() != '\n');
    // The full-width digit of lines 4 and 10, the full-width colon and the arrow.
    CHECK(text.find("\xEF\xBC\x93") != std::string::npos);
    CHECK(text.find("\xEF\xBC\x9A") != std::string::npos);
    CHECK(text.find("\xE2\x86\x93") != std::string::npos);
}

TEST_CASE("one window, and no doubling after reopening")
{
    Form1 game;
    game.Show();
    game.gamehelp.click();
    Form2* first = game.helpWindow();
    // A stray text in the box between two clicks stays: the second click shows the same window
    // and does not load it again.
    first->RichTextBox1.setText("stray");
    game.gamehelp.click();
    REQUIRE(game.helpWindow() == first);
    CHECK(platform::shownWindowCount(Caption) == 1);
    CHECK(first->RichTextBox1.Text() == "stray");

    first->closeAsUser();
    CHECK(platform::shownWindowCount(Caption) == 0);
    CHECK(!first->isLoaded());
    // After a close, Load writes anew over whatever the box held.
    first->RichTextBox1.setText("stale");
    game.gamehelp.click();
    REQUIRE(game.helpWindow() == first);
    CHECK(platform::shownWindowCount(Caption) == 1);
    CHECK(game.helpWindow()->RichTextBox1.Text() == expectedText());
}

TEST_CASE("the game goes on beside it")
{
    Form1 game;
    game.Show();
    testing::bet(game, 1);
    game.Command1.click();
    game.gamehelp.click();
    CHECK((game.Timer1.Enabled() && game.Timer2.Enabled() && game.Timer3.Enabled()));
    const std::int16_t before = game.pos3;
    testing::tickReel(game, 3, 1);
    CHECK(game.pos3 != before);
    game.Command4.click();
    CHECK(!game.Timer3.Enabled());
}
