#include "Form2.h"

namespace {

constexpr int HelpClientWidth = 6585;
constexpr int HelpClientHeight = 5670;
const char* const CrLf = "\r\n";

} // namespace

Form2::Form2() : platform::Form("あそびかた", HelpClientWidth, HelpClientHeight)
{
    setIcon("sun.ico");
    RichTextBox1.place({120, 120, 6375, 5415});
    RichTextBox1.setFont({9.75, true, false});
    RichTextBox1.setText("RichTextBox1");
    // The rules are for reading; a stray key must not change them.
    RichTextBox1.setReadOnly(true);
}

// Five writes, each replacing the whole text, so that loading again gives the same text.
void Form2::Load()
{
    const std::string nl = CrLf;
    RichTextBox1.setText("遊びかた" + nl + nl + "↓↓↓↓スタート方法↓↓↓↓" + nl +
                         "BETボタンで、３枚以内の数を賭けてからスタートボタンを押します。" + nl);
    RichTextBox1.setText(RichTextBox1.Text() + "ストップボタンをひとつづつ押し、スロットを止めます。" + nl + nl +
                         "↓↓↓↓有効なライン↓↓↓↓" + nl + "BET1枚：真中横ライン" + nl);
    RichTextBox1.setText(RichTextBox1.Text() + "BET2枚：上横ライン、下横ライン" + nl +
                         "BET３枚：真中横ライン、右斜めライン、左斜めライン" + nl + nl);
    RichTextBox1.setText(RichTextBox1.Text() + "↓↓↓↓ボーナス得点↓↓↓↓" + nl + "BET1枚：*2枚" + nl +
                         "BET2枚：*3枚" + nl + "BET3枚：*3枚" + nl + nl);
    RichTextBox1.setText(RichTextBox1.Text() + "↓↓↓↓終了方法↓↓↓↓" + nl + "ファイルメニューから終了をクリック");
}
