// What a screen reader hears: every control named, cells naming their animals as the reels turn,
// lamps saying whether they are lit.
#include "Form1.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"

#include <QAccessible>
#include <QTest>

namespace {

QString accessibleName(const platform::Control& control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(platform::widgetOf(control));
    return face ? face->text(QAccessible::Name) : QString();
}

QString accessibleDescription(const platform::Control& control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(platform::widgetOf(control));
    return face ? face->text(QAccessible::Description) : QString();
}

const char* const Animals[4] = {"くま", "ひよこ", "ペンギン", "ぶた"};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyVisibleControlHasAName()
    {
        Form1 game;
        game.Show();
        std::vector<const platform::Control*> controls = {&game.Command1, &game.Command2, &game.Command3,
                                                          &game.Command4, &game.Command5, &game.Label1,
                                                          &game.Label4, &game.Label5, &game.Label6};
        for (const auto* reel : {&game.Image1, &game.Image3, &game.Image4})
            for (const platform::Image& cell : *reel)
                controls.push_back(&cell);
        for (const platform::Shape& lamp : game.Shape1)
            controls.push_back(&lamp);
        for (const platform::Control* control : controls)
            QVERIFY(!accessibleName(*control).isEmpty());
        QCOMPARE(accessibleName(game.Command1), QStringLiteral("START!!"));
        QCOMPARE(accessibleName(game.Label4), QStringLiteral("20"));
        QCOMPARE(accessibleDescription(game.Label4), QStringLiteral("手持ちのコイン"));
        QCOMPARE(accessibleDescription(game.Command3), QStringLiteral("リール2を止める"));
    }

    void cellsNameTheirAnimalsAsTheReelsTurn()
    {
        Form1 game;
        game.Show();
        QCOMPARE(accessibleName(game.Image1[2]), QStringLiteral("リール1 上の段: ペンギン"));
        QCOMPARE(accessibleName(game.Image3[2]), QStringLiteral("リール2 中の段: ペンギン"));
        testing::bet(game, 1);
        game.Command1.click();
        for (int ticks = 0; ticks < 5; ++ticks) {
            testing::tickReel(game, 3, 1);
            for (int index = 0; index < 3; ++index) {
                const QString name = accessibleName(game.Image4[index]);
                QVERIFY2(name.endsWith(QString::fromUtf8(Animals[testing::symbolOf(game, 3, index)])),
                         qPrintable(name));
            }
        }
        QVERIFY(accessibleName(game.Image4[2]).startsWith(QStringLiteral("リール3 下の段: ")));
    }

    void lampsSayWhetherTheyAreLit()
    {
        Form1 game;
        game.Show();
        QCOMPARE(accessibleName(game.Shape1[4]), QStringLiteral("ランプ 中の段 中: 消灯"));
        testing::playStartUpWin(game);
        for (int i = 0; i < 9; ++i) {
            const bool lit = i == 0 || i == 4 || i == 8;
            QVERIFY(accessibleName(game.Shape1[i]).endsWith(lit ? QStringLiteral("点灯") : QStringLiteral("消灯")));
        }
        game.Command5.click();
        QVERIFY(accessibleName(game.Shape1[4]).endsWith(QStringLiteral("消灯")));
    }
};

GAME_TEST_MAIN(AccessibilityTest)

#include "test_accessibility.moc"
