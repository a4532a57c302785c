// Line judging: each pay line at its own bet and at the wrong ones, the test order, payout,
// luck points, lamps and the consolation draw.
#include "Form1.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"

#include <QtTest>

namespace {

// A grid in which no row or diagonal matches; the line under test is laid over it with symbol 1.
const char* const Background = "012"
                               "230"
                               "123";

const int LineCells[5][3] = {
    {3, 4, 5},  // middle row
    {0, 1, 2},  // top row
    {6, 7, 8},  // bottom row
    {0, 4, 8},  // left diagonal
    {2, 4, 6},  // right diagonal
};

QString withLine(int line)
{
    QString grid = QString::fromLatin1(Background);
    for (int cell : LineCells[line])
        grid[cell] = QLatin1Char('1');
    return grid;
}

// Fills the nine cells from nine digits, top row first, left to right.
void layGrid(Form1& game, const QString& digits)
{
    const int indexOfRow[3][3] = {{2, 1, 0}, {0, 2, 1}, {0, 1, 2}};
    std::array<platform::Image, 3>* reels[3] = {&game.Image1, &game.Image3, &game.Image4};
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3;
        const int reel = i % 3;
        const int symbol = digits[i].digitValue();
        (*reels[reel])[indexOfRow[reel][row]].setPicture(game.Image2[symbol].picture());
    }
}

void stake(Form1& game, int coins, int balance)
{
    game.betcount = std::int16_t(coins);
    game.Label5.setCaption(std::to_string(coins));
    game.Label4.setCaption(std::to_string(balance));
}

enum Line { Middle, Top, Bottom, LeftDiagonal, RightDiagonal };

const char* const Lose = "";

} // namespace

class JudgingTest : public QObject {
    Q_OBJECT

private slots:
    void payTable_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("balance");
        QTest::addColumn<QString>("text");  // empty: a consolation
        QTest::addColumn<int>("balanceAfter");
        QTest::addColumn<int>("luckAdded");
        QTest::addColumn<QString>("lamps");

        // Each line at its own bet.
        QTest::newRow("middle row, bet 1") << withLine(Middle) << 1 << 19 << "なかよこOK　得点BET*2=2" << 21 << 3 << "000111000";
        QTest::newRow("top row, bet 2") << withLine(Top) << 2 << 18 << "うえよこok　得点BET*3=6" << 24 << 2 << "111000000";
        QTest::newRow("bottom row, bet 2") << withLine(Bottom) << 2 << 18 << "したよこok　得点BET*3=6" << 24 << 2 << "000000111";
        QTest::newRow("left diagonal, bet 3") << withLine(LeftDiagonal) << 3 << 17 << "ひだりななめOK　得点BET*3=9" << 26 << 1 << "100010001";
        QTest::newRow("right diagonal, bet 3") << withLine(RightDiagonal) << 3 << 17 << "みぎななめok　得点BET*3=9" << 26 << 1 << "001010100";
        QTest::newRow("middle row, bet 3") << withLine(Middle) << 3 << 17 << "なかよこok　得点BET*3=9" << 26 << 1 << "000111000";
        QTest::newRow("top row wins from 0 coins") << withLine(Top) << 2 << 0 << "うえよこok　得点BET*3=6" << 6 << 2 << "111000000";

        // Lines at bets they do not belong to pay nothing.
        QTest::newRow("middle row, bet 2") << withLine(Middle) << 2 << 18 << Lose << 18 << 0 << "000000000";
        QTest::newRow("top row, bet 1") << withLine(Top) << 1 << 19 << Lose << 19 << 0 << "000000000";
        QTest::newRow("top row, bet 3") << withLine(Top) << 3 << 17 << Lose << 17 << 0 << "000000000";
        QTest::newRow("bottom row, bet 1") << withLine(Bottom) << 1 << 19 << Lose << 19 << 0 << "000000000";
        QTest::newRow("bottom row, bet 3") << withLine(Bottom) << 3 << 17 << Lose << 17 << 0 << "000000000";
        QTest::newRow("left diagonal, bet 1") << withLine(LeftDiagonal) << 1 << 19 << Lose << 19 << 0 << "000000000";
        QTest::newRow("left diagonal, bet 2") << withLine(LeftDiagonal) << 2 << 18 << Lose << 18 << 0 << "000000000";
        QTest::newRow("right diagonal, bet 1") << withLine(RightDiagonal) << 1 << 19 << Lose << 19 << 0 << "000000000";
        QTest::newRow("right diagonal, bet 2") << withLine(RightDiagonal) << 2 << 18 << Lose << 18 << 0 << "000000000";
        QTest::newRow("no line, bet 3") << QString::fromLatin1(Background) << 3 << 17 << Lose << 17 << 0 << "000000000";

        // All nine alike: the order of the tests decides.
        const QString same = QStringLiteral("222222222");
        QTest::newRow("all alike, bet 1") << same << 1 << 19 << "なかよこOK　得点BET*2=2" << 21 << 3 << "000111000";
        QTest::newRow("all alike, bet 2") << same << 2 << 18 << "うえよこok　得点BET*3=6" << 24 << 2 << "111000000";
        QTest::newRow("all alike, bet 3") << same << 3 << 17 << "ひだりななめOK　得点BET*3=9" << 26 << 1 << "100010001";
        QTest::newRow("all alike, bet 0") << same << 0 << 20 << Lose << 20 << 0 << "000000000";
    }

    void payTable()
    {
        QFETCH(QString, grid);
        QFETCH(int, bet);
        QFETCH(int, balance);
        QFETCH(QString, text);
        QFETCH(int, balanceAfter);
        QFETCH(int, luckAdded);
        QFETCH(QString, lamps);

        testing::ScriptedRandom random({0.0f});
        Form1 game;
        game.Show();
        layGrid(game, grid);
        stake(game, bet, balance);
        game.luck = 5;

        game.JudgeLines();

        const std::string expectedText = text.isEmpty() ? "気を落とさず頑張ろう" : text.toStdString();
        QCOMPARE(game.Label2.Caption(), expectedText);
        QCOMPARE(game.Label4.Caption(), std::to_string(balanceAfter));
        QCOMPARE(int(game.luck), 5 + luckAdded);
        QCOMPARE(testing::litLamps(game), lamps.toStdString());
        QCOMPARE(game.Label5.Caption(), std::string("0"));
        QCOMPARE(game.betcount, std::int16_t(0));
        QCOMPARE(random.reseeds, text.isEmpty() ? 1 : 0);
        QCOMPARE(game.msgs[8], std::string());
        QCOMPARE(game.msgs[0], std::string("気を落とさず頑張ろう"));
    }

    void judgingLightsLampsWithoutSwitchingOthersOff()
    {
        Form1 game;
        game.Show();
        game.Shape1[0].setVisible(true);
        layGrid(game, withLine(Bottom));
        stake(game, 2, 18);
        game.JudgeLines();
        QCOMPARE(testing::litLamps(game), std::string("100000111"));
    }

    void consolationDraws_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<QString>("msgno");
        QTest::addColumn<QString>("text");
        QTest::newRow("k=0") << 0.0f << "0" << "気を落とさず頑張ろう";
        QTest::newRow("k=1") << 0.125f << "1" << "もう一回やってみよう";
        QTest::newRow("k=2") << 0.3f << "2" << "う～ん";
        QTest::newRow("k=3") << 0.375f << "3" << "まあまあかな";
        QTest::newRow("k=4") << 0.5f << "4" << "元気出せよ";
        QTest::newRow("k=5") << 0.74f << "5" << "調子悪いな。";
        QTest::newRow("k=6") << 0.76f << "6" << "気を落とさずがんばろう";
        QTest::newRow("k=7") << 0.875f << "7" << "まあまあかな";
        // The largest float below 1 still draws entry 7: the empty entry 8 never shows.
        QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << "7" << "まあまあかな";
    }

    void consolationDraws()
    {
        QFETCH(float, draw);
        QFETCH(QString, msgno);
        QFETCH(QString, text);
        testing::ScriptedRandom random({draw});
        Form1 game;
        game.Show();
        layGrid(game, QString::fromLatin1(Background));
        stake(game, 1, 19);
        game.JudgeLines();
        QCOMPARE(game.msgno, msgno.toStdString());
        QCOMPARE(game.Label2.Caption(), text.toStdString());
        QCOMPARE(random.reseeds, 1);
    }

    void realRandomSourceStaysInRange()
    {
        Form1 game;
        game.Show();
        for (int i = 0; i < 2000; ++i) {
            layGrid(game, QString::fromLatin1(Background));
            stake(game, 1, 19);
            game.JudgeLines();
            const int k = std::stoi(game.msgno);
            QVERIFY(k >= 0 && k <= 7);
            QVERIFY(!game.Label2.Caption().empty());
        }
    }

    void luckStopsAtItsLargestValue_data()
    {
        QTest::addColumn<int>("luckBefore");
        QTest::addColumn<int>("luckAfter");
        QTest::newRow("reaches the top") << 32764 << 32767;
        QTest::newRow("would pass the top") << 32766 << 32767;
        QTest::newRow("already at the top") << 32767 << 32767;
    }

    void luckStopsAtItsLargestValue()
    {
        QFETCH(int, luckBefore);
        QFETCH(int, luckAfter);
        Form1 game;
        game.Show();
        layGrid(game, withLine(Middle));
        stake(game, 1, 19);
        game.luck = std::int16_t(luckBefore);
        game.JudgeLines();
        QCOMPARE(int(game.luck), luckAfter);
        QCOMPARE(game.Label4.Caption(), std::string("21"));
        QCOMPARE(game.Label2.Caption(), std::string("なかよこOK　得点BET*2=2"));
    }
};

GAME_TEST_MAIN(JudgingTest)

#include "test_judging.moc"
