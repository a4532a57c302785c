// BET and START: staking coins, the confirmation dialogue, and starting the reels.
#include "Form1.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"

#include <QtTest>

using testing::ScriptedDialogs;

namespace {

void startFrom(Form1& game, const char* balance)
{
    game.Show();
    game.Label4.setCaption(balance);
}

// Ticks reel 1 once so that the start-up grid, which wins the left diagonal, loses.
void spinAndLose(Form1& game)
{
    game.Command1.click();
    testing::tickReel(game, 1, 1);
    testing::stopAllReels(game);
}

} // namespace

class BettingTest : public QObject {
    Q_OBJECT

private slots:
    void betTakesOneCoinAClick_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("balanceAfter");
        QTest::addColumn<QString>("betAfter");
        QTest::addColumn<bool>("betEnabled");
        QTest::newRow("20, one click") << "20" << 1 << "19" << "1" << true;
        QTest::newRow("20, three clicks") << "20" << 3 << "17" << "3" << false;
        QTest::newRow("20, a fourth click does nothing") << "20" << 4 << "17" << "3" << false;
        QTest::newRow("2, one click") << "2" << 1 << "1" << "1" << true;
        QTest::newRow("2, two clicks") << "2" << 2 << "0" << "2" << false;
        QTest::newRow("2, a third click does nothing") << "2" << 3 << "0" << "2" << false;
        QTest::newRow("1, one click") << "1" << 1 << "0" << "1" << false;
    }

    void betTakesOneCoinAClick()
    {
        QFETCH(QString, balance);
        QFETCH(int, clicks);
        QFETCH(QString, balanceAfter);
        QFETCH(QString, betAfter);
        QFETCH(bool, betEnabled);
        Form1 game;
        startFrom(game, balance.toUtf8().constData());
        testing::bet(game, clicks);
        QCOMPARE(game.Label4.Caption(), balanceAfter.toStdString());
        QCOMPARE(game.Label5.Caption(), betAfter.toStdString());
        QCOMPARE(int(game.betcount), betAfter.toInt());
        QCOMPARE(game.Command5.Enabled(), betEnabled);
    }

    void betAfterAWinUnlightsTheLampsButKeepsTheResult()
    {
        ScriptedDialogs dialogs;
        Form1 game;
        game.Show();
        testing::playStartUpWin(game);
        QCOMPARE(testing::litLamps(game), std::string("100010001"));
        game.score.click();
        QVERIFY(game.Label3.Visible());

        game.Command5.click();
        QCOMPARE(testing::litLamps(game), std::string("000000000"));
        QVERIFY(game.Label2.Visible());
        QCOMPARE(game.Label2.Caption(), std::string("ひだりななめOK　得点BET*3=9"));
        QVERIFY(game.Label3.Visible());
        QCOMPARE(game.Label4.Caption(), std::string("25"));
        QVERIFY(dialogs.boxes.empty());
    }

    void startWithABetSetsTheReelsTurning()
    {
        Form1 game;
        game.Show();
        testing::bet(game, 2);
        game.Command1.click();
        QCOMPARE(game.Label1.Caption(), std::string("気になる結果は?"));
        QVERIFY(!game.Label2.Visible());
        QVERIFY(!game.Label3.Visible());
        QCOMPARE(game.Label3.Caption(), std::string());
        for (platform::Timer* t : {&game.Timer1, &game.Timer2, &game.Timer3})
            QVERIFY(t->Enabled());
        for (platform::CommandButton* stop : {&game.Command2, &game.Command3, &game.Command4})
            QVERIFY(stop->Enabled());
        QVERIFY(!game.Command5.Enabled());
        QVERIFY(game.spinning);
        QCOMPARE(game.Label4.Caption(), std::string("18"));
        QCOMPARE(game.Label5.Caption(), std::string("2"));
    }

    void startDuringASpinTurnsStoppedReelsAgain()
    {
        Form1 game;
        game.Show();
        testing::bet(game, 1);
        game.Command1.click();
        game.Command2.click();
        game.Command4.click();
        QVERIFY(!game.Timer1.Enabled() && !game.Timer3.Enabled());
        const std::int16_t stoppedAt = game.pos1;
        game.Command1.click();
        for (platform::Timer* t : {&game.Timer1, &game.Timer2, &game.Timer3})
            QVERIFY(t->Enabled());
        for (platform::CommandButton* stop : {&game.Command2, &game.Command3, &game.Command4})
            QVERIFY(stop->Enabled());
        QCOMPARE(game.pos1, stoppedAt);
        testing::tickReel(game, 1, 1);
        QCOMPARE(game.pos1, std::int16_t((stoppedAt + 3) % 4));
        QCOMPARE(game.Label4.Caption(), std::string("19"));
        QCOMPARE(game.Label5.Caption(), std::string("1"));
        QVERIFY(!game.Label2.Visible());
    }

    void startWithoutABetAsks_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<bool>("ends");
        QTest::newRow("yes, then OK") << QList<int>{platform::AnswerYes, platform::AnswerOk}
                                      << QStringList{"手持ちはありますか?", "賭けてからスタートしてください。"} << false;
        QTest::newRow("no, then no") << QList<int>{platform::AnswerNo, platform::AnswerNo}
                                     << QStringList{"手持ちはありますか?", "ゲームを終了してもよいですか？"} << false;
        QTest::newRow("no, then yes ends the game")
            << QList<int>{platform::AnswerNo, platform::AnswerYes}
            << QStringList{"手持ちはありますか?", "ゲームを終了してもよいですか？"} << true;
    }

    void startWithoutABetAsks()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, prompts);
        QFETCH(bool, ends);
        ScriptedDialogs dialogs;
        dialogs.answers.assign(answers.begin(), answers.end());
        testing::EndRecorder end;
        Form1 game;
        game.Show();
        game.Command1.click();

        QCOMPARE(int(dialogs.boxes.size()), prompts.size());
        for (int i = 0; i < prompts.size(); ++i)
            QCOMPARE(QString::fromStdString(dialogs.boxes[std::size_t(i)].prompt), prompts[i]);
        QCOMPARE(end.count, ends ? 1 : 0);
        // Nothing of the game moved.
        QVERIFY(!game.spinning);
        QVERIFY(!game.Timer1.Enabled());
        QVERIFY(!game.Command2.Enabled());
        QVERIFY(game.Command5.Enabled());
        QCOMPARE(game.Label1.Caption(), std::string("←さぁ、はじめよう。"));
        QCOMPARE(game.Label4.Caption(), std::string("20"));
    }

    void confirmationBoxesTitlesAndButtons()
    {
        ScriptedDialogs dialogs;
        dialogs.answers = {platform::AnswerNo, platform::AnswerNo, platform::AnswerYes, platform::AnswerOk};
        Form1 game;
        game.Show();
        game.Command1.click();
        game.Command1.click();
        QCOMPARE(dialogs.boxes.size(), std::size_t(4));
        const platform::MessageBoxRequest& first = dialogs.boxes[0];
        const platform::MessageBoxRequest& second = dialogs.boxes[1];
        const platform::MessageBoxRequest& third = dialogs.boxes[3];
        QCOMPARE(first.title, std::string("確認メッセージ!!"));
        QCOMPARE(first.buttons, platform::ButtonsYesNo);
        QCOMPARE(second.title, std::string("確認メッセージ!!"));
        QCOMPARE(second.buttons, platform::ButtonsYesNo);
        QCOMPARE(third.prompt, std::string("賭けてからスタートしてください。"));
        QCOMPARE(third.title, std::string("確認メッセージ"));
        QCOMPARE(third.buttons, platform::ButtonsOk);
    }

    void theGameCannotGoOnWithoutCoins()
    {
        ScriptedDialogs dialogs;
        dialogs.answers = {platform::AnswerNo, platform::AnswerNo};
        Form1 game;
        startFrom(game, "3");
        testing::bet(game, 3);
        spinAndLose(game);
        QCOMPARE(game.Label4.Caption(), std::string("0"));
        QCOMPARE(game.Label5.Caption(), std::string("0"));
        QVERIFY(!game.Command5.Enabled());
        game.Command5.click();
        QCOMPARE(game.Label4.Caption(), std::string("0"));
        game.Command1.click();
        QCOMPARE(dialogs.boxes.size(), std::size_t(2));
        QCOMPARE(dialogs.boxes[1].prompt, std::string("ゲームを終了してもよいですか？"));
        QVERIFY(!game.spinning);
    }
};

GAME_TEST_MAIN(BettingTest)

#include "test_betting.moc"
