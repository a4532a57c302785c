// The reels: the advance rule, the closed form after n ticks, STOP in every order, and speed.
#include "Form1.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"

#include <QtTest>
#include <algorithm>

namespace {

int mod4(int n)
{
    return ((n % 4) + 4) % 4;
}

// The rows, top to bottom, that a tick starting at position p shows on a reel.
std::vector<int> rowsAfterTickFrom(int reel, int p)
{
    switch (reel) {
    case 1:
        return {mod4(p + 2), mod4(p + 1), p};
    case 2:
        return {p, mod4(p + 2), mod4(p + 1)};
    default:
        return {p, mod4(p + 1), mod4(p + 2)};
    }
}

std::vector<int> column(const Form1& game, int reel)
{
    const auto rows = testing::grid(game);
    return {rows[0][reel - 1], rows[1][reel - 1], rows[2][reel - 1]};
}

std::int16_t position(const Form1& game, int reel)
{
    return reel == 1 ? game.pos1 : reel == 2 ? game.pos2 : game.pos3;
}

platform::CommandButton& stopButton(Form1& game, int reel)
{
    return reel == 1 ? game.Command2 : reel == 2 ? game.Command3 : game.Command4;
}

} // namespace

class ReelsTest : public QObject {
    Q_OBJECT

private slots:
    void firstTicksFromStartUp()
    {
        Form1 game;
        game.Show();
        game.Timer1_Timer();
        QCOMPARE(column(game, 1), (std::vector<int>{1, 0, 3}));
        QCOMPARE(game.pos1, std::int16_t(2));
        game.Timer2_Timer();
        QCOMPARE(column(game, 2), (std::vector<int>{0, 2, 1}));
        game.Timer2_Timer();
        QCOMPARE(column(game, 2), (std::vector<int>{3, 1, 0}));
        game.Timer3_Timer();
        QCOMPARE(column(game, 3), (std::vector<int>{0, 1, 2}));
        QCOMPARE(game.pos3, std::int16_t(3));
        game.Timer3_Timer();
        QCOMPARE(column(game, 3), (std::vector<int>{3, 0, 1}));
        QCOMPARE(game.pos3, std::int16_t(2));
    }

    void closedFormAfterNTicks_data()
    {
        QTest::addColumn<int>("reel");
        QTest::addColumn<int>("ticks");
        for (int reel = 1; reel <= 3; ++reel)
            for (int ticks : {1, 2, 3, 4, 5, 7, 10, 13})
                QTest::addRow("reel %d, %d ticks", reel, ticks) << reel << ticks;
    }

    void closedFormAfterNTicks()
    {
        QFETCH(int, reel);
        QFETCH(int, ticks);
        Form1 game;
        game.Show();
        const int start = position(game, reel);
        testing::bet(game, 1);
        game.Command1.click();
        testing::tickReel(game, reel, ticks);
        QCOMPARE(int(position(game, reel)), mod4(start - ticks));
        QCOMPARE(column(game, reel), rowsAfterTickFrom(reel, mod4(start - (ticks - 1))));
        // A tick touches its own reel only.
        for (int other = 1; other <= 3; ++other)
            if (other != reel)
                QCOMPARE(testing::symbolOf(game, other, 0), 0);
    }

    // From 20 coins at a bet of 3, ticks chosen by the closed form land every reel on s = 3,
    // the left diagonal; the reels are stopped in every order.
    void aWholeSpinInEveryStopOrder_data()
    {
        QTest::addColumn<QList<int>>("order");
        QList<int> order{1, 2, 3};
        do {
            QTest::addRow("stop %d %d %d", order[0], order[1], order[2]) << order;
        } while (std::next_permutation(order.begin(), order.end()));
    }

    void aWholeSpinInEveryStopOrder()
    {
        QFETCH(QList<int>, order);
        testing::ScriptedDialogs dialogs;
        Form1 game;
        game.Show();
        testing::bet(game, 3);
        game.Command1.click();
        // s = start of the last tick = start position - (ticks - 1): 3 - 4, 0 - 5 and 0 - 1, all 3 mod 4.
        const int ticks[3] = {5, 6, 2};
        for (int i = 0; i < 3; ++i) {
            const int reel = order[i];
            testing::tickReel(game, reel, ticks[reel - 1]);
            stopButton(game, reel).click();
            QVERIFY(!stopButton(game, reel).Enabled());
            if (i < 2) {
                QVERIFY(game.spinning);
                QVERIFY(!game.Label2.Visible());
                QVERIFY(!game.Command5.Enabled());
                QCOMPARE(game.Label5.Caption(), std::string("3"));
            }
        }
        QVERIFY(!game.spinning);
        QVERIFY(game.Label2.Visible());
        QCOMPARE(game.Label2.Caption(), std::string("ひだりななめOK　得点BET*3=9"));
        QCOMPARE(game.Label4.Caption(), std::string("26"));
        QCOMPARE(testing::litLamps(game), std::string("100010001"));
        QVERIFY(game.Command5.Enabled());
        game.score.click();
        QCOMPARE(game.Label3.Caption(), std::string("凶!家で静かにしてなさい。"));
        QVERIFY(dialogs.boxes.empty());
    }

    void aStoppedReelIgnoresItsTimerAndButton()
    {
        Form1 game;
        game.Show();
        testing::bet(game, 1);
        game.Command1.click();
        game.Command3.click();
        const std::vector<int> before = column(game, 2);
        testing::tickReel(game, 2, 3);
        game.Command3.click();
        QCOMPARE(column(game, 2), before);
        QVERIFY(game.spinning);
        QVERIFY(!game.Command3.Enabled());
        QVERIFY(game.Command2.Enabled() && game.Command4.Enabled());
    }

    void betAfterASpinDependsOnTheBalanceOnly_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("betEnabled");
        QTest::newRow("coins left after a bet of 3") << "20" << true;
        QTest::newRow("no coins left") << "3" << false;
    }

    void betAfterASpinDependsOnTheBalanceOnly()
    {
        QFETCH(QString, balance);
        QFETCH(bool, betEnabled);
        testing::ScriptedRandom random({0.5f});
        Form1 game;
        game.Show();
        game.Label4.setCaption(balance.toStdString());
        testing::bet(game, 3);
        game.Command1.click();
        testing::tickReel(game, 1, 1);  // the start-up grid would win; one tick makes it lose
        testing::stopAllReels(game);
        QCOMPARE(game.Label2.Caption(), std::string("元気出せよ"));
        QCOMPARE(game.Command5.Enabled(), betEnabled);
    }

    void speedItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("intervals");
        QTest::newRow("はやい") << "hayai" << QList<int>{65, 60, 70};
        QTest::newRow("ふつう") << "hutuu" << QList<int>{90, 95, 100};
        QTest::newRow("おそい") << "osoi" << QList<int>{850, 900, 950};
    }

    void speedItems()
    {
        QFETCH(QString, item);
        QFETCH(QList<int>, intervals);
        Form1 game;
        game.Show();
        platform::MenuItem* items[3] = {&game.osoi, &game.hutuu, &game.hayai};
        const QStringList names{"osoi", "hutuu", "hayai"};
        // Chosen during a spin, after another speed: the reels go on at the new speed.
        game.hayai.click();
        game.osoi.click();
        testing::bet(game, 1);
        game.Command1.click();
        items[names.indexOf(item)]->click();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(items[i]->Checked(), names[i] == item);
        QCOMPARE(game.Timer1.Interval(), intervals[0]);
        QCOMPARE(game.Timer2.Interval(), intervals[1]);
        QCOMPARE(game.Timer3.Interval(), intervals[2]);
        for (platform::Timer* t : {&game.Timer1, &game.Timer2, &game.Timer3}) {
            QVERIFY(t->Enabled());
            QVERIFY(t->clock()->isActive());
            QCOMPARE(t->clock()->interval(), t->Interval());
        }
        QVERIFY(game.spinning);
        // Clicking the checked item again keeps its mark.
        items[names.indexOf(item)]->click();
        QVERIFY(items[names.indexOf(item)]->Checked());
    }

    void realTimersTurnTheReels()
    {
        Form1 game;
        game.Show();
        game.hayai.click();
        testing::bet(game, 1);
        game.Command1.click();
        const std::int16_t before = game.pos2;
        QTRY_VERIFY_WITH_TIMEOUT(game.pos2 != before, 2000);
        game.Command3.click();
        const std::int16_t stopped = game.pos2;
        QTest::qWait(200);
        QCOMPARE(game.pos2, stopped);
    }
};

GAME_TEST_MAIN(ReelsTest)

#include "test_reels.moc"
