// The real message boxes and colour chooser, pressed through Qt's own widgets: the answers they
// give, their default button, what Esc and the close box do, and the window they sit on. Also
// Enter on a focused button.
#include "Form1.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"

#include <QColorDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <functional>

namespace {

// What a step does to the box that is open: press a button, a key, or its close box.
using BoxAction = std::function<void(QMessageBox&)>;

struct SeenBox {
    QString title;
    QString text;
    QWidget* parent;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool yesIsDefault;
    int textWeight; // of the label that shows the text, as drawn
};

// The weight of the font the box's text is drawn in; -1 where the box shows no such label.
int textWeightOf(const QMessageBox& box)
{
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == box.text())
            return QFontInfo(label->font()).weight();
    return -1;
}

// Acts on the boxes as they open, one action each, from inside their own event loops. A box that
// opens when the actions have run out, or that lacks the button an action presses, is still seen
// and answered with its last button, so that a wrong answer fails the test instead of hanging it.
class BoxPresser : public QObject {
public:
    explicit BoxPresser(std::vector<BoxAction> actions) : actions_(std::move(actions)) { scheduleNext(); }

    std::vector<SeenBox> seen;

private:
    void scheduleNext() { QTimer::singleShot(5, this, [this] { actOnOpenBox(); }); }

    void actOnOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) {
            if (box != lastBox_)
                seen.push_back({box->windowTitle(), box->text(), box->parentWidget(), box->icon(),
                                box->standardButtons(),
                                box->defaultButton() && box->defaultButton() == box->button(QMessageBox::Yes),
                                textWeightOf(*box)});
            lastBox_ = box;
            if (next_ < actions_.size())
                actions_[next_++](*box);
            else
                box->buttons().last()->click();
        }
        scheduleNext();
    }

    std::vector<BoxAction> actions_;
    std::size_t next_ = 0;
    QPointer<QMessageBox> lastBox_;
};

BoxAction press(QMessageBox::StandardButton which)
{
    return [which](QMessageBox& box) {
        QAbstractButton* button = box.button(which);
        (button ? button : box.buttons().last())->click();
    };
}

BoxAction key(Qt::Key which)
{
    return [which](QMessageBox& box) { QTest::keyClick(&box, which); };
}

BoxAction closeBox()
{
    return [](QMessageBox& box) { box.close(); };
}

const QString Box1 = QStringLiteral("手持ちはありますか?");
const QString Box2 = QStringLiteral("ゲームを終了してもよいですか？");
const QString Box3 = QStringLiteral("賭けてからスタートしてください。");

QStringList texts(const std::vector<SeenBox>& boxes)
{
    QStringList list;
    for (const SeenBox& box : boxes)
        list << box.text;
    return list;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<BoxAction>)

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void theRealBoxesAnswerAsPressed_data()
    {
        QTest::addColumn<std::vector<BoxAction>>("actions");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("ends");
        QTest::newRow("Yes, then OK") << std::vector<BoxAction>{press(QMessageBox::Yes), press(QMessageBox::Ok)}
                                      << QStringList{Box1, Box3} << 0;
        QTest::newRow("No, then No") << std::vector<BoxAction>{press(QMessageBox::No), press(QMessageBox::No)}
                                     << QStringList{Box1, Box2} << 0;
        QTest::newRow("No, then Yes ends") << std::vector<BoxAction>{press(QMessageBox::No), press(QMessageBox::Yes)}
                                           << QStringList{Box1, Box2} << 1;
        // Yes is the default: Enter answers Yes, and on the OK box Enter answers OK.
        QTest::newRow("Enter, then Enter") << std::vector<BoxAction>{key(Qt::Key_Return), key(Qt::Key_Return)}
                                           << QStringList{Box1, Box3} << 0;
        // A Yes/No box cannot be cancelled: Esc and the close box leave it open until a button answers.
        QTest::newRow("Esc and close do nothing, then No, Yes")
            << std::vector<BoxAction>{key(Qt::Key_Escape), closeBox(), press(QMessageBox::No), key(Qt::Key_Escape),
                                      closeBox(), press(QMessageBox::Yes)}
            << QStringList{Box1, Box2} << 1;
        // The OK box closes with Esc, answering OK.
        QTest::newRow("Yes, then Esc on OK") << std::vector<BoxAction>{press(QMessageBox::Yes), key(Qt::Key_Escape)}
                                             << QStringList{Box1, Box3} << 0;
    }

    void theRealBoxesAnswerAsPressed()
    {
        QFETCH(std::vector<BoxAction>, actions);
        QFETCH(QStringList, boxes);
        QFETCH(int, ends);
        testing::EndRecorder end;
        Form1 game;
        game.Show();
        BoxPresser presser(actions);
        game.Command1.click();
        QCOMPARE(texts(presser.seen), boxes);
        QCOMPARE(end.count, ends);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!game.spinning);
    }

    void theBoxesLookAsTheGameAsks()
    {
        testing::EndRecorder end;
        Form1 game;
        Form1 other;
        other.Show();
        game.Show();
        // The help window is active when START is pressed; the box still belongs to the game window.
        game.gamehelp.click();
        BoxPresser presser({press(QMessageBox::Yes), press(QMessageBox::Ok)});
        game.Command1.click();
        QCOMPARE(presser.seen.size(), std::size_t(2));
        const SeenBox& yesNo = presser.seen[0];
        QCOMPARE(yesNo.title, QStringLiteral("確認メッセージ!!"));
        QCOMPARE(yesNo.parent, platform::windowOf(game));
        QCOMPARE(yesNo.icon, QMessageBox::NoIcon);
        QCOMPARE(yesNo.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(yesNo.yesIsDefault);
        const SeenBox& ok = presser.seen[1];
        QCOMPARE(ok.title, QStringLiteral("確認メッセージ"));
        QCOMPARE(ok.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(ok.parent, platform::windowOf(game));
        // The question in the system's plain weight, as every box of the desktop.
        for (const SeenBox& box : presser.seen)
            QCOMPARE(box.textWeight, int(QFont::Normal));
    }

    void theColourChooserSitsOnTheGameWindow()
    {
        Form1 game;
        game.Show();
        game.gamehelp.click();
        QWidget* parent = nullptr;
        QColor shownFirst;
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            parent = chooser->parentWidget();
            shownFirst = chooser->currentColor();
            chooser->setCurrentColor(QColor(0x33, 0x66, 0xCC));
            chooser->accept();
        });
        game.color.click();
        QCOMPARE(parent, platform::windowOf(game));
        QCOMPARE(shownFirst, QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(game.BackColor(), platform::rgb(0x33, 0x66, 0xCC));
    }

    // No button is a default button, yet Enter presses the one that has the focus, as Space does.
    void enterPressesTheFocusedButton()
    {
        testing::ScriptedDialogs dialogs;
        dialogs.answers = {platform::AnswerYes, platform::AnswerOk};
        Form1 game;
        game.Show();
        QVERIFY(QTest::qWaitForWindowActive(platform::windowOf(game)));
        QCOMPARE(QApplication::focusWidget(), platform::widgetOf(game.Command1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialogs.boxes.size(), std::size_t(2));
        QCOMPARE(dialogs.boxes[0].prompt, std::string("手持ちはありますか?"));

        game.Command5.setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(game.Label5.Caption(), std::string("2"));
        QCOMPARE(game.Label4.Caption(), std::string("18"));
    }
};

GAME_TEST_MAIN(DialogsTest)

#include "test_dialogs.moc"
