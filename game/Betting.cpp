// BET stakes one coin a click; START sets the reels turning, or asks what the player wants.
#include "Form1.h"

#include "Dialogs.h"
#include "ProgramEnd.h"

using platform::AnswerNo;
using platform::AnswerYes;
using platform::ButtonsOk;
using platform::ButtonsYesNo;

void Form1::Command5_Click()
{
    spinning = false;
    for (int i = 0; i <= 8; ++i)
        Shape1[i].setVisible(false);
    writeCoinBalance(coinBalance() - 1.0);
    if (coinBalance() == 0)
        Command5.setEnabled(false);
    betcount = std::int16_t(betcount + 1);
    writeBet();
    if (betShown() == 3)
        Command5.setEnabled(false);
}

void Form1::Command1_Click()
{
    StartSpin();
}

void Form1::StartSpin()
{
    if (betShown() == 0 && !spinning) {
        if (platform::messageBox(*this, "手持ちはありますか?", ButtonsYesNo, "確認メッセージ!!") == AnswerNo) {
            if (platform::messageBox(*this, "ゲームを終了してもよいですか？", ButtonsYesNo, "確認メッセージ!!") ==
                AnswerYes)
                platform::endProgram();
            return;
        }
        platform::messageBox(*this, "賭けてからスタートしてください。", ButtonsOk, "確認メッセージ");
        return;
    }
    Label2.setVisible(false);
    Label3.setVisible(false);
    Label1.setCaption("気になる結果は?");
    Label3.setCaption("");
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
    Timer3.setEnabled(true);
    Command2.setEnabled(true);
    Command3.setEnabled(true);
    Command4.setEnabled(true);
    Command5.setEnabled(false);
    spinning = true;
}
