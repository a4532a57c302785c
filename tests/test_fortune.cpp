// The score command: luck points read as a fortune, and refused while no result shows.
#include "Form1.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"

#include <QtTest>

class FortuneTest : public QObject {
    Q_OBJECT

private slots:
    void thresholds_data()
    {
        QTest::addColumn<int>("luck");
        QTest::addColumn<QString>("fortune");
        QTest::newRow("0") << 0 << "凶!家で静かにしてなさい。";
        QTest::newRow("1") << 1 << "凶!家で静かにしてなさい。";
        QTest::newRow("2") << 2 << "吉!普段どおりの一日。";
        QTest::newRow("3") << 3 << "吉!普段どおりの一日。";
        QTest::newRow("4") << 4 << "大吉!いい事あるぞ。";
        QTest::newRow("32767") << 32767 << "大吉!いい事あるぞ。";
    }

    void thresholds()
    {
        QFETCH(int, luck);
        QFETCH(QString, fortune);
        testing::ScriptedDialogs dialogs;
        Form1 game;
        game.Show();
        testing::playStartUpWin(game);
        game.luck = std::int16_t(luck);
        game.score.click();
        QCOMPARE(game.Label3.Caption(), fortune.toStdString());
        QVERIFY(game.Label3.Visible());
        QVERIFY(dialogs.boxes.empty());
    }

    void refusedWhileNoResultShows_data()
    {
        QTest::addColumn<bool>("duringSpin");
        QTest::newRow("right after start-up") << false;
        QTest::newRow("while the reels turn") << true;
    }

    void refusedWhileNoResultShows()
    {
        QFETCH(bool, duringSpin);
        testing::ScriptedDialogs dialogs;
        dialogs.answers = {platform::AnswerOk};
        Form1 game;
        game.Show();
        if (duringSpin) {
            testing::playStartUpWin(game);
            game.score.click();
            testing::bet(game, 1);
            game.Command1.click();
        }
        game.score.click();
        QCOMPARE(dialogs.boxes.size(), std::size_t(1));
        QCOMPARE(dialogs.boxes[0].prompt, std::string("まだ結果は出せません。"));
        QCOMPARE(dialogs.boxes[0].title, std::string("エラーメッセージ"));
        QCOMPARE(dialogs.boxes[0].buttons, platform::ButtonsOk);
        QVERIFY(!game.Label3.Visible());
        QCOMPARE(game.spinning, duringSpin);
        QCOMPARE(game.Timer1.Enabled(), duringSpin);
    }

    // With no ticks the start-up grid stays, so every spin wins the left diagonal again: one point each.
    void readingsNeverGetWorseAndSurviveBet()
    {
        testing::ScriptedDialogs dialogs;
        Form1 game;
        game.Show();
        QStringList readings;
        for (int spin = 0; spin < 4; ++spin) {
            testing::playStartUpWin(game);
            game.score.click();
            game.score.click();
            readings << QString::fromStdString(game.Label3.Caption());
            game.Command5.click();
            game.score.click();
            QCOMPARE(QString::fromStdString(game.Label3.Caption()), readings.last());
        }
        QCOMPARE(readings, (QStringList{"凶!家で静かにしてなさい。", "吉!普段どおりの一日。",
                                        "吉!普段どおりの一日。", "大吉!いい事あるぞ。"}));
        QVERIFY(dialogs.boxes.empty());
    }
};

GAME_TEST_MAIN(FortuneTest)

#include "test_fortune.moc"
