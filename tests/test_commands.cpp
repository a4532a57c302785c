// The colour, version and end commands, and closing the game window by its close box.
#include "Form1.h"
#include "Form2.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"
#include "Picture.h"
#include "ProgramEnd.h"

#include <QImage>
#include <QMainWindow>
#include <QtTest>

namespace {

constexpr platform::Colour Blue = platform::rgb(0x33, 0x66, 0xCC);
const QColor LightGrey(0xC0, 0xC0, 0xC0);

// A point of the client area where reel 1's top cell shows a transparent pixel of its picture.
QPoint transparentPointOfTopLeftCell(const Form1& game)
{
    const QWidget* cell = game.Image1[2].widget();
    const QImage& picture = game.Image1[2].picture()->image();
    const QRect inside = cell->rect().adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int px = (x - inside.left()) * picture.width() / inside.width();
            const int py = (y - inside.top()) * picture.height() / inside.height();
            if (qAlpha(picture.pixel(px, py)) == 0 && x > inside.left() + 1 && y > inside.top() + 1)
                return cell->mapToParent(QPoint(x, y));
        }
    return {};
}

QColor pixelAt(const Form1& game, QPoint point)
{
    return game.client()->grab().toImage().pixelColor(point);
}

QPoint insideLabel6(const Form1& game)
{
    return game.Label6.widget()->geometry().bottomRight() - QPoint(2, 2);
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void versionBox()
    {
        testing::ScriptedDialogs dialogs;
        dialogs.answers = {platform::AnswerOk};
        Form1 game;
        game.Show();
        game.version.click();
        QCOMPARE(dialogs.boxes.size(), std::size_t(1));
        QCOMPARE(dialogs.boxes[0].prompt, std::string("スロットマシーン、 by velko2"));
        QCOMPARE(dialogs.boxes[0].title, std::string("Rotamo"));
        QCOMPARE(dialogs.boxes[0].buttons, platform::ButtonsOk);
        QVERIFY(!game.Label2.Visible());
    }

    void chosenColourShowsAroundTheAnimalsOnly()
    {
        testing::ScriptedDialogs dialogs;
        dialogs.colours = {Blue, Blue};
        Form1 game;
        game.Show();
        const QPoint transparent = transparentPointOfTopLeftCell(game);
        QVERIFY(!transparent.isNull());
        const QColor labelBefore = pixelAt(game, insideLabel6(game));
        QCOMPARE(pixelAt(game, transparent), LightGrey);

        game.color.click();
        QCOMPARE(game.BackColor(), Blue);
        QCOMPARE(pixelAt(game, transparent), QColor(0x33, 0x66, 0xCC));
        QCOMPARE(pixelAt(game, insideLabel6(game)), labelBefore);
        // The chooser opens on the window's current colour.
        game.color.click();
        QCOMPARE(dialogs.chooserInitials, (std::vector<platform::Colour>{platform::rgb(0xC0, 0xC0, 0xC0), Blue}));
    }

    void cancelledChooserLeavesTheWindowAsItWas()
    {
        testing::ScriptedDialogs dialogs;
        dialogs.colours = {Blue, std::nullopt, std::nullopt};
        Form1 game;
        game.Show();
        const QPoint transparent = transparentPointOfTopLeftCell(game);
        game.color.click();
        game.color.click();
        QCOMPARE(game.BackColor(), Blue);
        QCOMPARE(pixelAt(game, transparent), QColor(0x33, 0x66, 0xCC));

        Form1 fresh;
        fresh.Show();
        fresh.color.click();
        QCOMPARE(fresh.BackColor(), platform::rgb(0xC0, 0xC0, 0xC0));
        QCOMPARE(pixelAt(fresh, transparent), LightGrey);
    }

    void colourDuringASpinChangesNothingElse()
    {
        testing::ScriptedDialogs dialogs;
        dialogs.colours = {Blue};
        Form1 game;
        game.Show();
        testing::bet(game, 2);
        game.Command1.click();
        testing::tickReel(game, 1, 2);
        game.Command3.click();
        const auto gridBefore = testing::grid(game);
        game.color.click();
        QCOMPARE(game.BackColor(), Blue);
        QCOMPARE(testing::grid(game), gridBefore);
        QVERIFY(game.Timer1.Enabled() && game.Timer3.Enabled() && !game.Timer2.Enabled());
        QVERIFY(game.Command2.Enabled() && game.Command4.Enabled() && !game.Command3.Enabled());
        QVERIFY(game.spinning);
        QCOMPARE(game.Label4.Caption(), std::string("18"));
        QCOMPARE(game.Label5.Caption(), std::string("2"));
        testing::tickReel(game, 1, 1);
        QVERIFY(testing::grid(game) != gridBefore);
    }

    void endCommandAndCloseBoxEndTheGameMidSpin_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("end command") << false;
        QTest::newRow("close box") << true;
    }

    void endCommandAndCloseBoxEndTheGameMidSpin()
    {
        QFETCH(bool, byCloseBox);
        testing::EndRecorder end;
        Form1 game;
        game.Show();
        testing::bet(game, 1);
        game.Command1.click();
        if (byCloseBox)
            game.window()->close();
        else
            game.fend.click();
        QCOMPARE(end.count, 1);
    }

    void closingTheHelpWindowOnlyClosesIt()
    {
        testing::EndRecorder end;
        Form1 game;
        game.Show();
        game.gamehelp.click();
        QVERIFY(game.helpWindow()->window()->isVisible());
        game.helpWindow()->window()->close();
        QVERIFY(!game.helpWindow()->window()->isVisible());
        QVERIFY(game.window()->isVisible());
        QCOMPARE(end.count, 0);
    }

    // Last: the real end cannot be undone within this process.
    void theRealEndHidesEveryWindowAndLetsNothingRunAfter()
    {
        Form1 game;
        game.Show();
        game.gamehelp.click();
        testing::bet(game, 1);
        game.Command1.click();
        const std::int16_t position = game.pos1;
        game.fend.click();
        QVERIFY(platform::programHasEnded());
        QVERIFY(!game.window()->isVisible());
        QVERIFY(!game.helpWindow()->window()->isVisible());
        game.Timer1.tick();
        game.Command2.click();
        QCOMPARE(game.pos1, position);
        QVERIFY(game.Timer1.Enabled());
    }
};

GAME_TEST_MAIN(CommandsTest)

#include "test_commands.moc"
