// What Qt hands a screen reader: the game's words as notification objects shown, F10 to the menu
// bar, a submenu entry named as one, a caret in the help text, and a held key that presses one
// button once. That turning reels send no change of name is heard in the listening test, where a
// screen reader is on the bus (tests/orca).
#include "Form1.h"
#include "Form2.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>

namespace {

// The notifications shown, by the words they carry, in order: Qt sends the bridge an ObjectShow for
// each as it shows, which Orca speaks. Watched as Show events, since without a screen reader on the
// bus (as under the offscreen platform) Qt sends the bridge nothing.
class ShownNotifications : public QObject {
public:
    ShownNotifications() { QApplication::instance()->installEventFilter(this); }

    const QStringList& words() const { return words_; }
    QStringList take()
    {
        QStringList words;
        words.swap(words_);
        return words;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType())
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
                face && face->role() == QAccessible::Notification)
                words_ << face->text(QAccessible::Name);
        return false;
    }

private:
    QStringList words_;
};

void showActive(Form1& game)
{
    game.Show();
    QVERIFY(QTest::qWaitForWindowActive(platform::windowOf(game)));
    for (platform::Timer* timer : {&game.Timer1, &game.Timer2, &game.Timer3})
        timer->setInterval(1000000);
}

QKeyEvent keyEvent(QEvent::Type type, int key, bool repeat)
{
    return QKeyEvent(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), repeat);
}

void send(QEvent::Type type, int key, bool repeat)
{
    QKeyEvent event = keyEvent(type, key, repeat);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Told before the window is active, the start waits for it: the reader hears the window and its
    // focus first. Each later step is shown as it is told, in order.
    void wordsAreNotificationsShownOnceTheWindowIsActive()
    {
        ShownNotifications shown;
        Form1 game;
        game.Show();
        QCOMPARE(shown.take(), QStringList());
        QVERIFY(QTest::qWaitForWindowActive(platform::windowOf(game)));
        QTRY_COMPARE(shown.words(), QStringList{QStringLiteral("手持ち 20枚、賭けたコイン 0枚。←さぁ、はじめよう。")});
        shown.take();
        game.Command5.click();
        game.Command5.click();
        QCOMPARE(shown.take(),
                 (QStringList{QStringLiteral("賭けたコイン 1枚、手持ち 19枚"), QStringLiteral("賭けたコイン 2枚、手持ち 18枚")}));
        // Shown and hidden again at once: none is left in sight of the screen reader's review.
        for (QObject* child : platform::clientOf(game)->children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
                    face && face->role() == QAccessible::Notification)
                    QVERIFY(widget->isHidden());
    }

    void f10GoesToTheMenuBarAndBack()
    {
        Form1 game;
        showActive(game);
        auto* bar = qobject_cast<QMenuBar*>(platform::windowOf(game)->menuWidget());
        QVERIFY(bar);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QCOMPARE(bar->activeAction(), platform::actionOf(game.file));
        QVERIFY(!game.file.native().menu->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QCOMPARE(bar->activeAction(), nullptr);
        QCOMPARE(QApplication::focusWidget(), platform::widgetOf(game.Command1));
    }

    void aSubmenuEntryIsNamedAsOne()
    {
        Form1 game;
        showActive(game);
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(platform::actionOf(game.levelo));
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("はやさ サブメニュー"));
        QCOMPARE(entry->role(), QAccessible::MenuItem);
        QVERIFY(entry->state().hasPopup);
        QCOMPARE(entry->childCount(), 1);
        QCOMPARE(entry->child(0)->object(), game.levelo.native().menu);
        // The submenu's own entries are Qt's.
        QAccessibleInterface* submenu = entry->child(0);
        QVERIFY(submenu && submenu->childCount() == 3);
        QCOMPARE(submenu->child(0)->text(QAccessible::Name), QStringLiteral("おそい"));
    }

    void theHelpTextHasACaretForTheArrowKeys()
    {
        Form1 game;
        showActive(game);
        game.gamehelp.click();
        Form2* help = game.helpWindow();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(platform::windowOf(*help)));
        auto* text = static_cast<QTextEdit*>(platform::widgetOf(help->RichTextBox1));
        const std::string before = help->RichTextBox1.Text();
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Down);
        QTest::keyClick(text, Qt::Key_Down);
        QCOMPARE(text->textCursor().blockNumber(), 2);
        QTest::keyClick(text, Qt::Key_Up);
        QCOMPARE(text->textCursor().blockNumber(), 1);
        QTest::keyClicks(text, QStringLiteral("x"));
        QCOMPARE(help->RichTextBox1.Text(), before);
    }

    // Held on STOP 1, a key presses it once: its repeats reach STOP 2, which the focus has moved
    // to, and press nothing.
    void aHeldKeyPressesOneButtonOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void aHeldKeyPressesOneButtonOnce()
    {
        QFETCH(int, key);
        Form1 game;
        showActive(game);
        game.Command5.click();
        game.Command1.click();
        game.Command2.setFocus();
        QCOMPARE(QApplication::focusWidget(), platform::widgetOf(game.Command2));
        send(QEvent::KeyPress, key, false);
        for (int repeat = 0; repeat < 3; ++repeat) {
            send(QEvent::KeyRelease, key, true);
            send(QEvent::KeyPress, key, true);
        }
        send(QEvent::KeyRelease, key, false);
        for (int repeat = 0; repeat < 3; ++repeat) {
            send(QEvent::KeyPress, key, true);
            send(QEvent::KeyRelease, key, true);
        }
        QVERIFY(!game.Timer1.Enabled());
        QVERIFY(game.Timer2.Enabled());
        QVERIFY(game.Timer3.Enabled());
        QCOMPARE(QApplication::focusWidget(), platform::widgetOf(game.Command3));
    }
};

GAME_TEST_MAIN(ScreenReaderTest)

#include "test_screen_reader.moc"
