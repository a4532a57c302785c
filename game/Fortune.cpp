// The score command: the luck points gathered so far, read as the day's fortune.
#include "Form1.h"

#include "Dialogs.h"

void Form1::score_Click()
{
    if (Label2.Visible()) {
        if (luck >= 0 && luck <= 1)
            Label3.setCaption("凶!家で静かにしてなさい。");
        else if (luck >= 2 && luck <= 3)
            Label3.setCaption("吉!普段どおりの一日。");
        else if (luck >= 4)
            Label3.setCaption("大吉!いい事あるぞ。");
        Label3.setVisible(true);
    } else {
        platform::messageBox(*this, "まだ結果は出せません。", platform::ButtonsOk, "エラーメッセージ");
        Label3.setVisible(false);
    }
}
