// The how-to-play window: its text to the character, one instance, and reopening after a close.
#include "Form1.h"
#include "Form2.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"

#include <QMainWindow>
#include <QTextEdit>
#include <QtTest>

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

int helpWindowsShown()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->isVisible() && w->windowTitle() == QStringLiteral("あそびかた");
    return count;
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void textToTheCharacter()
    {
        Form1 game;
        game.Show();
        game.gamehelp.click();
        const std::string text = game.helpWindow()->RichTextBox1.Text();
        QCOMPARE(text, expectedText());
        QCOMPARE(QString::fromStdString(text).count(QStringLiteral("\r\n")), 17);
        QVERIFY(!QString::fromStdString(text).endsWith(QLatin1Char('\n')));
        // The full-width digit of lines 4 and 10, the full-width colon and the arrow.
        QVERIFY(text.find("\xEF\xBC\x93") != std::string::npos);
        QVERIFY(text.find("\xEF\xBC\x9A") != std::string::npos);
        QVERIFY(text.find("\xE2\x86\x93") != std::string::npos);
        QCOMPARE(static_cast<QTextEdit*>(game.helpWindow()->RichTextBox1.widget())->toPlainText().split('\n').size(),
                 18);
    }

    void windowCaptionSizeAndBox()
    {
        Form1 game;
        game.Show();
        game.gamehelp.click();
        Form2& help = *game.helpWindow();
        QCOMPARE(help.window()->windowTitle(), QStringLiteral("あそびかた"));
        QCOMPARE(help.client()->size(), QSize(439, 378));
        QVERIFY(!help.window()->menuWidget());
        QVERIFY(!help.window()->windowIcon().isNull());
        auto* box = static_cast<QTextEdit*>(help.RichTextBox1.widget());
        QCOMPARE(box->geometry(), QRect(8, 8, 425, 361));
        QVERIFY(box->isReadOnly());
        QVERIFY(!box->acceptRichText());
        QCOMPARE(box->font().pointSizeF(), 9.75);
        QVERIFY(box->font().bold());
    }

    void oneWindowAndNoDoublingAfterReopening()
    {
        Form1 game;
        game.Show();
        game.gamehelp.click();
        game.gamehelp.click();
        QCOMPARE(helpWindowsShown(), 1);
        Form2* first = game.helpWindow();
        QCOMPARE(first->RichTextBox1.Text(), expectedText());

        first->window()->close();
        QCOMPARE(helpWindowsShown(), 0);
        QVERIFY(!first->isLoaded());
        // A stray text in the box shows that Load writes anew on reopening.
        first->RichTextBox1.setText("stale");
        game.gamehelp.click();
        QCOMPARE(helpWindowsShown(), 1);
        QCOMPARE(game.helpWindow()->RichTextBox1.Text(), expectedText());
    }

    void theGameGoesOnBesideIt()
    {
        Form1 game;
        game.Show();
        testing::bet(game, 1);
        game.Command1.click();
        game.gamehelp.click();
        QVERIFY(game.Timer1.Enabled() && game.Timer2.Enabled() && game.Timer3.Enabled());
        const std::int16_t before = game.pos3;
        testing::tickReel(game, 3, 1);
        QVERIFY(game.pos3 != before);
        game.Command4.click();
        QVERIFY(!game.Timer3.Enabled());
    }
};

GAME_TEST_MAIN(HelpWindowTest)

#include "test_help_window.moc"
