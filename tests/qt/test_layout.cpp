// The game window as built and as start-up leaves it: places, sizes, states, stacking, focus, menus.
#include "Form1.h"
#include "Form2.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"
#include "Fonts.h"
#include "Picture.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <functional>
#include <set>

namespace {

using Accessor = std::function<platform::Control&(Form1&)>;

// The control is reached through a function instead of a stored pointer because each test builds
// its own Form1, so no control exists yet when the table is made.
struct Placed {
    const char* name;
    Accessor control;
    platform::TwipsRect twips;
    bool visible;
};

// Takes a pointer to the array member, so one helper serves all three reels. The index is the
// control's own and not its row: the top cell is index 2 in Image1 but index 0 in Image3 and
// Image4.
Accessor cell(std::array<platform::Image, 3> Form1::*reel, int index)
{
    // The return type has to be spelled out. A lambda without it would return the control by
    // value, and the tests must reach the form's own control.
    return [=](Form1& f) -> platform::Control& { return (f.*reel)[index]; };
}

Accessor lamp(int i)
{
    return [=](Form1& f) -> platform::Control& { return f.Shape1[i]; };
}

Accessor holder(int s)
{
    return [=](Form1& f) -> platform::Control& { return f.Image2[s]; };
}

// Works for a form member whose type converts to platform::Control&. The lambda copies just the
// member pointer, so the accessor can be applied to one Form1 after another.
template <typename T> Accessor member(T Form1::*control)
{
    return [=](Form1& f) -> platform::Control& { return f.*control; };
}

// Places are in twips, which pixels() converts before comparing. Label2 has no row because its
// size follows its caption; resultLabelGrowsToTheRightOnOneLine checks it instead.
const std::vector<Placed>& layoutTable()
{
    // Built on the first call and constant afterwards, so the references that tests take to its
    // rows stay valid for the whole run.
    static const std::vector<Placed> table = {
        {"Command1", member(&Form1::Command1), {480, 5280, 1575, 1095}, true},
        {"Command2", member(&Form1::Command2), {480, 4440, 1935, 735}, true},
        {"Command3", member(&Form1::Command3), {2520, 4440, 1815, 735}, true},
        {"Command4", member(&Form1::Command4), {4440, 4440, 1815, 735}, true},
        {"Command5", member(&Form1::Command5), {3480, 5760, 1575, 495}, true},
        {"Label1", member(&Form1::Label1), {2160, 6360, 2655, 375}, true},
        {"Label3", member(&Form1::Label3), {0, 480, 3495, 615}, false},
        {"Label4", member(&Form1::Label4), {2280, 5880, 1215, 375}, true},
        {"Label5", member(&Form1::Label5), {5280, 5760, 1455, 495}, true},
        {"Label6", member(&Form1::Label6), {2280, 5520, 1215, 375}, true},
        {"Image1(2)", cell(&Form1::Image1, 2), {480, 1440, 1935, 975}, true},
        {"Image1(1)", cell(&Form1::Image1, 1), {480, 2400, 1935, 975}, true},
        {"Image1(0)", cell(&Form1::Image1, 0), {480, 3360, 1935, 975}, true},
        {"Image3(0)", cell(&Form1::Image3, 0), {2520, 1440, 1815, 975}, true},
        {"Image3(2)", cell(&Form1::Image3, 2), {2520, 2400, 1815, 975}, true},
        {"Image3(1)", cell(&Form1::Image3, 1), {2520, 3360, 1815, 975}, true},
        {"Image4(0)", cell(&Form1::Image4, 0), {4440, 1440, 1815, 975}, true},
        {"Image4(1)", cell(&Form1::Image4, 1), {4440, 2400, 1815, 975}, true},
        {"Image4(2)", cell(&Form1::Image4, 2), {4440, 3360, 1815, 975}, true},
        {"Image2(0)", holder(0), {2160, 0, 600, 480}, false},
        {"Image2(1)", holder(1), {2880, 0, 600, 480}, false},
        {"Image2(2)", holder(2), {3600, 0, 600, 480}, false},
        {"Image2(3)", holder(3), {4320, 0, 600, 480}, false},
        {"Shape1(0)", lamp(0), {1320, 1800, 255, 375}, false},
        {"Shape1(1)", lamp(1), {3360, 1800, 255, 375}, false},
        {"Shape1(2)", lamp(2), {5280, 1800, 255, 375}, false},
        {"Shape1(3)", lamp(3), {1320, 2760, 255, 375}, false},
        {"Shape1(4)", lamp(4), {3360, 2760, 255, 375}, false},
        {"Shape1(5)", lamp(5), {5280, 2760, 255, 375}, false},
        {"Shape1(6)", lamp(6), {1320, 3600, 255, 375}, false},
        {"Shape1(7)", lamp(7), {3360, 3600, 255, 375}, false},
        {"Shape1(8)", lamp(8), {5280, 3600, 255, 375}, false},
    };
    return table;
}

// Every caption's font as the layout gives it, written out here rather than read from the game:
// the size in points and what it comes to in pixels at 96 dots per inch, bold or not, italic or not.
struct Lettered {
    const char* name;
    Accessor control;
    // Points become pixels by 96/72: 14.25 points is 19 pixels, 9.75 is 13. The pixel size is
    // stored as well so that a wrong screen resolution shows up as a failure.
    double points;
    int pixels;
    bool bold;
    bool italic;
    const char* caption;  // drawn to compare; null: the caption start-up leaves
};

// Buttons leave the caption null since the drawing comparison is for labels alone. Label2 and
// Label3 are hidden after start-up, so their rows bring a caption to draw.
const std::vector<Lettered>& fontTable()
{
    static const std::vector<Lettered> table = {
        {"Command1", member(&Form1::Command1), 14.25, 19, true, true, nullptr},
        {"Command2", member(&Form1::Command2), 14.25, 19, true, true, nullptr},
        {"Command3", member(&Form1::Command3), 14.25, 19, true, true, nullptr},
        {"Command4", member(&Form1::Command4), 14.25, 19, true, true, nullptr},
        {"Command5", member(&Form1::Command5), 11.25, 15, true, false, nullptr},
        {"Label1", member(&Form1::Label1), 12, 16, true, false, nullptr},
        {"Label2", member(&Form1::Label2), 15.75, 21, true, false, "ひだりななめOK　得点BET*3=9"},
        {"Label3", member(&Form1::Label3), 14.25, 19, true, false, "大吉!いい事あるぞ。"},
        {"Label4", member(&Form1::Label4), 18, 24, true, false, nullptr},
        {"Label5", member(&Form1::Label5), 18, 24, true, false, nullptr},
        {"Label6", member(&Form1::Label6), 9.75, 13, true, false, nullptr},
    };
    return table;
}

// The weight is a parameter and is not read from the row, so the caller can draw the same row in
// the opposite weight and prove that the comparison notices it.
QFont tableFont(const Lettered& row, bool bold)
{
    QFont font;
    // The whole fallback list is given, so Qt can settle on a substitute here just as it does for
    // the game's own controls.
    font.setFamilies(platform::japaneseFontFamilyList());
    font.setPointSizeF(row.points);
    font.setBold(bold);
    font.setItalic(row.italic);
    return font;
}

// A label of the test's own, like the game's in all but its font, which comes from the table.
QImage drawnInFont(const QLabel& like, const QFont& font)
{
    // Everything that affects the drawing apart from the font is copied from the game's label. A
    // difference left in alignment, margin or palette would make the images unequal and look like
    // a font error.
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(like.alignment());
    label.setWordWrap(like.wordWrap());
    label.setMargin(like.margin());
    label.setIndent(like.indent());
    label.setAutoFillBackground(true);
    label.setPalette(like.palette());
    label.setFont(font);
    label.setText(like.text());
    // Images of different sizes never compare equal, so the copy must have exactly the size of the
    // original.
    label.resize(like.size());
    return label.grab().toImage();
}

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips. The table's values are all multiples of 15,
// so the integer division loses nothing: Command1's {480, 5280, 1575, 1095} becomes (32, 352, 105,
// 73).
QRect pixels(const platform::TwipsRect& t)
{
    return QRect(t.left / 15, t.top / 15, t.width / 15, t.height / 15);
}

// A game window that is already on screen when the test body starts and is destroyed when the test
// ends, so no state passes from one test to the next.
struct ShownGame {
    Form1 game;
    ShownGame()
    {
        game.Show();
        // Show() alone does not mean the window system has displayed the window. Visibility, focus
        // and geometry are read after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(platform::windowOf(game)));
    }
};

} // namespace

// Each table-driven test has a _data twin that Qt Test runs first; the test body then runs once
// per row, with a fresh game each time.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void placeAndVisibility_data()
    {
        // The column carries just the row's index, a type QFETCH already knows, and the body looks
        // the entry up again. The control's name labels the row in the test report.
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < layoutTable().size(); ++i)
            QTest::newRow(layoutTable()[i].name) << int(i);
    }

    void placeAndVisibility()
    {
        QFETCH(int, row);
        const Placed& expected = layoutTable()[std::size_t(row)];
        ShownGame shown;
        platform::Control& control = expected.control(shown.game);
        QCOMPARE(platform::widgetOf(control)->geometry(), pixels(expected.twips));
        // The control's own idea of its visibility and Qt's are checked separately, since one
        // could change without the other. QWidget::isVisible() is also false while a parent is
        // hidden, so the window must be shown first.
        QCOMPARE(control.Visible(), expected.visible);
        QCOMPARE(platform::widgetOf(control)->isVisible(), expected.visible);
    }

    void fontsAsTheLayoutGivesThem_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < fontTable().size(); ++i)
            QTest::newRow(fontTable()[i].name) << int(i);
    }

    // The font each control holds, the font Qt found for it, and for the labels the caption as
    // drawn, against a label of the test's own drawn in the table's font.
    void fontsAsTheLayoutGivesThem()
    {
        QFETCH(int, row);
        const Lettered& expected = fontTable()[std::size_t(row)];
        ShownGame shown;
        QWidget* widget = platform::widgetOf(expected.control(shown.game));
        const QFont held = widget->font();
        // This is the family asked for, which stays first in the list whether or not it is
        // installed. What Qt really found is checked below through QFontInfo.
        QCOMPARE(held.families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(held.pointSizeF(), expected.points);
        QCOMPARE(held.weight(), expected.bold ? QFont::Bold : QFont::Normal);
        QCOMPARE(held.italic(), expected.italic);
        QVERIFY(!held.underline());
        QVERIFY(!held.strikeOut());

        // QFontInfo describes the font actually matched, while QFont holds the request. A machine
        // without the first family passes as long as the match is another member of the list.
        const QFontInfo found(held);
        QVERIFY2(platform::japaneseFontFamilyList().contains(found.family()), qPrintable(found.family()));
        QCOMPARE(found.pixelSize(), expected.pixels);
        QCOMPARE(found.bold(), expected.bold);
        QCOMPARE(found.italic(), expected.italic);

        auto* label = qobject_cast<QLabel*>(widget);
        // Buttons end here: their font properties have been checked, and drawnInFont can imitate
        // nothing but a QLabel.
        if (!label)
            return;
        if (expected.caption) {
            // The cast holds because the rows that carry a caption are Label2 and Label3, both of
            // them labels.
            static_cast<platform::Label&>(expected.control(shown.game)).setCaption(expected.caption);
            expected.control(shown.game).setVisible(true);
        }
        // Two blank images would be equal in whatever font, so an empty caption would make the
        // comparison below meaningless.
        QVERIFY(!label->text().isEmpty());
        const QImage drawn = label->grab().toImage();
        const QImage inTableFont = drawnInFont(*label, tableFont(expected, expected.bold));
        // The other weight must look different here, or the comparison could not see it.
        QVERIFY(drawnInFont(*label, tableFont(expected, !expected.bold)) != inTableFont);
        // The match must be exact to the pixel, which is possible because both labels are drawn by
        // the same Qt in the same run; no stored reference image is involved.
        QVERIFY2(drawn == inTableFont, qPrintable(label->text()));
    }

    // The label's top left corner must stay fixed while its width follows the caption. An
    // unchanged height shows that the longer text did not wrap.
    void resultLabelGrowsToTheRightOnOneLine()
    {
        ShownGame shown;
        platform::Label& result = shown.game.Label2;
        QCOMPARE(platform::widgetOf(result)->pos(), QPoint(64, 72));
        result.setCaption("ひだりななめOK　得点BET*3=9");
        // Read straight after setCaption, with no turn of the event loop, so the label must have
        // taken its new size before that call returned.
        const QRect shortText = platform::widgetOf(result)->geometry();
        result.setCaption("ひだりななめOK　得点BET*3=9 ひだりななめOK　得点BET*3=9");
        const QRect longText = platform::widgetOf(result)->geometry();
        QCOMPARE(longText.topLeft(), QPoint(64, 72));
        // The second caption repeats the first after a space, so it is about twice as wide. The
        // margin of 100 pixels keeps a change of a pixel or two from counting as growth.
        QVERIFY(longText.width() > shortText.width() + 100);
        QCOMPARE(longText.height(), shortText.height());
    }

    void windowCaptionSizeAndPlace()
    {
        ShownGame shown;
        QCOMPARE(platform::windowOf(shown.game)->windowTitle(), QStringLiteral("今日の調子は？"));
        QCOMPARE(platform::clientOf(shown.game)->size(), QSize(456, 466));
        // Measured at the corner of the client area, not of the window, so the title bar and the
        // menu bar lie above this point.
        QCOMPARE(platform::clientOf(shown.game)->mapToGlobal(QPoint(0, 0)), QPoint(125, 109));
        QVERIFY(!platform::windowOf(shown.game)->windowIcon().isNull());
        // Both sizes must be present in the icon itself; a single image that Qt scales on demand
        // would not list the other size.
        QVERIFY(platform::windowOf(shown.game)->windowIcon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(platform::windowOf(shown.game)->windowIcon().availableSizes().contains(QSize(16, 16)));
    }

    // With nothing bet yet, START and BET can be pressed and the three STOP buttons cannot. The
    // focus test relies on this same state.
    void buttonsCaptionsFontsAndStates()
    {
        ShownGame shown;
        Form1& f = shown.game;
        struct Row {
            platform::CommandButton* button;
            const char* caption;
            double points;
            bool italic;
            bool enabled;
        } rows[] = {
            {&f.Command1, "START!!", 14.25, true, true},   {&f.Command2, "STOP!", 14.25, true, false},
            {&f.Command3, "STOP!", 14.25, true, false},    {&f.Command4, "STOP!", 14.25, true, false},
            {&f.Command5, "BET !!", 11.25, false, true},
        };
        for (const Row& row : rows) {
            auto* button = static_cast<QPushButton*>(platform::widgetOf(*row.button));
            QCOMPARE(button->text(), QString::fromUtf8(row.caption));
            QCOMPARE(button->font().pointSizeF(), row.points);
            QVERIFY(button->font().bold());
            QCOMPARE(button->font().italic(), row.italic);
            QCOMPARE(button->isEnabled(), row.enabled);
            // Neither flag may be set, so that no button is drawn or treated as the default one.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            QCOMPARE(button->font().families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
        }
    }

    void labelsKeepTheirColoursAndFonts()
    {
        ShownGame shown;
        Form1& f = shown.game;
        // Read from the running application instead of written as a number, because the button
        // face colour depends on the style and palette in use.
        const QColor face = QApplication::palette().color(QPalette::Button);
        for (platform::Label* label : {&f.Label1, &f.Label3, &f.Label4, &f.Label5, &f.Label6}) {
            QCOMPARE(platform::widgetOf(*label)->palette().color(QPalette::Window), face);
            // The palette colour has no effect on a child widget that does not fill its own
            // background, so both are checked.
            QVERIFY(platform::widgetOf(*label)->autoFillBackground());
        }
        QCOMPARE(platform::widgetOf(f.Label2)->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(platform::widgetOf(f.Label4)->font().pointSizeF(), 18.0);
        QCOMPARE(platform::widgetOf(f.Label6)->font().pointSizeF(), 9.75);
        QCOMPARE(platform::widgetOf(f.Label2)->font().pointSizeF(), 15.75);
        QCOMPARE(platform::clientOf(f)->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    }

    // Cells that meet share one row of pixels, and a lamp must lie wholly inside the cell it
    // marks.
    void cellsTouchAndLampsSitOverTheirCells()
    {
        ShownGame shown;
        Form1& f = shown.game;
        // A top-row cell's bottom edge lies one pixel below the top edge of the middle cell.
        QCOMPARE(platform::widgetOf(f.Image1[2])->geometry().bottom(), platform::widgetOf(f.Image1[1])->geometry().top());
        // QRect::bottom() is top + height - 1. The top cell starts at 1440 / 15 = 96 and is 65
        // high, so its last row is 160, which is also the middle cell's first row at 2400 / 15.
        QCOMPARE(platform::widgetOf(f.Image3[0])->geometry().bottom(), platform::widgetOf(f.Image3[2])->geometry().top());
        for (int i = 0; i < 9; ++i) {
            // Lamps are numbered row by row while cellAt takes a row from 0 and a reel from 1.
            // Lamp 5 gives row 1, reel 3: its rectangle (352, 184, 17, 25) lies inside that cell's
            // (296, 160, 121, 65).
            const QRect cellRect = platform::widgetOf(testing::cellAt(f, i / 3, i % 3 + 1))->geometry();
            QVERIFY2(cellRect.contains(platform::widgetOf(f.Shape1[i])->geometry()), qPrintable(QString::number(i)));
        }
    }

    // The order matters where controls overlap: the lamps must come before the cells, or a lit
    // lamp would be hidden behind the picture. The expected list is built front first and holds 5
    // buttons, 9 lamps, 3 labels, 9 cells, 3 labels and 4 holders, 33 in all.
    void stackingOrderFrontToBack()
    {
        ShownGame shown;
        Form1& f = shown.game;
        std::vector<QWidget*> frontToBack;
        for (auto* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command5})
            frontToBack.push_back(platform::widgetOf(*b));
        for (int i = 8; i >= 0; --i)
            frontToBack.push_back(platform::widgetOf(f.Shape1[i]));
        for (auto* l : {&f.Label6, &f.Label5, &f.Label4})
            frontToBack.push_back(platform::widgetOf(*l));
        for (auto* reel : {&f.Image4, &f.Image3, &f.Image1})
            for (int k = 2; k >= 0; --k)
                frontToBack.push_back(platform::widgetOf((*reel)[k]));
        for (auto* l : {&f.Label3, &f.Label1, &f.Label2})
            frontToBack.push_back(platform::widgetOf(*l));
        for (int s = 3; s >= 0; --s)
            frontToBack.push_back(platform::widgetOf(f.Image2[s]));

        // Qt keeps siblings back to front in children(); buttons among themselves do not overlap.
        QList<QWidget*> stack = platform::clientOf(f)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Reversed so that index 0 is the frontmost widget, as in the expected list.
        std::reverse(stack.begin(), stack.end());
        // Equal sizes rule out an extra child widget that the list does not name.
        QCOMPARE(stack.size(), qsizetype(frontToBack.size()));
        // From index 5 on, each widget must be at its exact place: the lamps fill 5 to 13 and the
        // cells 17 to 25. The five buttons need only be somewhere in front of these.
        for (std::size_t i = 5; i < frontToBack.size(); ++i)
            QCOMPARE(stack.indexOf(frontToBack[i]), qsizetype(i));
        for (int b = 0; b < 5; ++b)
            QVERIFY(stack.indexOf(frontToBack[std::size_t(b)]) < 5);
    }

    void focusStartsOnStartAndTabsThroughTheButtons()
    {
        ShownGame shown;
        Form1& f = shown.game;
        // Qt reports no focus widget until the window is active, so being exposed is not enough
        // here.
        QVERIFY(QTest::qWaitForWindowActive(platform::windowOf(f)));
        QCOMPARE(QApplication::focusWidget(), platform::widgetOf(f.Command1));
        // With the STOP buttons disabled, Tab passes from START to BET and back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), platform::widgetOf(f.Command5));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), platform::widgetOf(f.Command1));
        // Enabled directly on the controls, not by starting a game, so that the full tab order can
        // be seen without any reel running.
        for (auto* stop : {&f.Command2, &f.Command3, &f.Command4})
            stop->setEnabled(true);
        std::vector<QWidget*> order;
        for (int i = 0; i < 5; ++i) {
            // The focus widget is looked up again for each key press, as a key must go to
            // whichever button has the focus by then. Starting from Command1, five presses reach
            // 2, 3, 4, 5 and then wrap to 1.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.push_back(QApplication::focusWidget());
        }
        const std::vector<QWidget*> expected = {platform::widgetOf(f.Command2), platform::widgetOf(f.Command3), platform::widgetOf(f.Command4),
                                                platform::widgetOf(f.Command5), platform::widgetOf(f.Command1)};
        QVERIFY(order == expected);
        for (auto* label : {&f.Label1, &f.Label2, &f.Label4, &f.Label5, &f.Label6})
            QCOMPARE(platform::widgetOf(*label)->focusPolicy(), Qt::NoFocus);
    }

    void menuBarStructure()
    {
        ShownGame shown;
        QMenuBar* bar = platform::windowOf(shown.game)->menuBar();
        // Turns a menu into a list of texts with a separator as "-", so that a single comparison
        // covers the captions, their order, their number and the place of the separator.
        auto captions = [](const QList<QAction*>& actions) {
            QStringList texts;
            for (QAction* a : actions)
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return texts;
        };
        QCOMPARE(captions(bar->actions()), (QStringList{"(ファイル)", "(ヘルプ)"}));
        QMenu* fileMenu = bar->actions()[0]->menu();
        QMenu* helpMenu = bar->actions()[1]->menu();
        QCOMPARE(captions(fileMenu->actions()), (QStringList{"スコア表示", "はやさ", "色のせってい", "-", "終了"}));
        QMenu* speedMenu = fileMenu->actions()[1]->menu();
        // menu() is null for an action without a submenu, so this stops the test before the
        // pointer is used.
        QVERIFY(speedMenu);
        QCOMPARE(captions(speedMenu->actions()), (QStringList{"おそい", "ふつう", "はやい"}));
        QCOMPARE(captions(helpMenu->actions()), (QStringList{"あそびかた", "バージョン情報"}));

        QList<QAction*> all = fileMenu->actions() + speedMenu->actions() + helpMenu->actions() + bar->actions();
        for (QAction* a : all) {
            QVERIFY(a->isEnabled());
            QVERIFY(a->isVisible());
            QVERIFY(a->shortcut().isEmpty());
            // In an action's text Qt takes '&' as the mark of an access key, so its absence means
            // that the captions have none.
            QVERIFY(!a->text().contains(QLatin1Char('&')));
        }
    }
    // Whichever speed is chosen, the three items look alike but for the one mark.
    void speedItemsCarryOneMarkAndLookAlikeOtherwise()
    {
        ShownGame shown;
        Form1& f = shown.game;
        QMenu* speedMenu = platform::actionOf(f.levelo)->menu();
        platform::MenuItem* items[3] = {&f.osoi, &f.hutuu, &f.hayai};
        // Start-up leaves item 1 checked, so the order 2, 0, 1 makes each click change the choice,
        // and all three items are tried.
        for (int chosen : {2, 0, 1}) {
            items[chosen]->click();
            // The part of each row left of its caption, where a mark or an empty box would be,
            // inside a margin that keeps the menu's own frame out.
            const QImage menu = speedMenu->grab().toImage();
            std::vector<QImage> marks;
            for (platform::MenuItem* item : items) {
                const QRect row = speedMenu->actionGeometry(platform::actionOf(*item));
                // A square as high as the row less 2 pixels at each edge. Being the same size for
                // each item, the squares can be compared directly as images.
                marks.push_back(menu.copy(row.left() + 2, row.top() + 2, row.height() - 4, row.height() - 4));
            }
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(platform::actionOf(*items[i])->isChecked(), i == chosen);
                if (i != chosen)
                    QVERIFY2(marks[std::size_t(i)] != marks[std::size_t(chosen)], qPrintable(QString::number(i)));
            }
            // The two items not chosen, found by counting on round the three: with 2 chosen, a is
            // 0 and b is 1. Their squares must match each other as well as differ from the chosen
            // one's.
            const int a = (chosen + 1) % 3;
            const int b = (chosen + 2) % 3;
            QVERIFY2(marks[std::size_t(a)] == marks[std::size_t(b)], qPrintable(QString::number(chosen)));
        }
    }

    void helpWindowCaptionSizeAndBox()
    {
        Form1 game;
        game.Show();
        game.gamehelp.click();
        // Fetched after the click, since choosing the menu item is what opens the help window.
        Form2& help = *game.helpWindow();
        QCOMPARE(platform::windowOf(help)->windowTitle(), QStringLiteral("あそびかた"));
        QCOMPARE(platform::clientOf(help)->size(), QSize(439, 378));
        // menuWidget() is asked because QMainWindow::menuBar() would create an empty menu bar when
        // there is none, and the check would then change what it looks at.
        QVERIFY(!platform::windowOf(help)->menuWidget());
        QVERIFY(!platform::windowOf(help)->windowIcon().isNull());
        auto* box = static_cast<QTextEdit*>(platform::widgetOf(help.RichTextBox1));
        QCOMPARE(box->geometry(), QRect(8, 8, 425, 361));
        QVERIFY(box->isReadOnly());
        QVERIFY(!box->acceptRichText());
        QCOMPARE(box->font().pointSizeF(), 9.75);
        QVERIFY(box->font().bold());
        // Splitting at line breaks counts blank lines too, so the 18 pieces mean exactly 17 breaks
        // in the text.
        QCOMPARE(box->toPlainText().split('\n').size(), 18);
    }

    // After a close the help window opens where a new window opens, not where it was left; and a
    // minimised one comes back restored.
    void helpWindowOpensAsNewAfterACloseAndComesBackRestored()
    {
        Form1 game;
        game.Show();
        game.gamehelp.click();
        QVERIFY(QTest::qWaitForWindowExposed(platform::windowOf(*game.helpWindow())));
        // The expected place is taken from the first opening and not written as numbers, since the
        // window system decides it.
        const QPoint newPlace = platform::windowOf(*game.helpWindow())->pos();
        platform::windowOf(*game.helpWindow())->move(newPlace + QPoint(40, 30));
        // A move may reach the window system late, so the position is polled. Without this wait
        // the window could be closed before it had really left its first place.
        QTRY_COMPARE(platform::windowOf(*game.helpWindow())->pos(), newPlace + QPoint(40, 30));
        game.helpWindow()->closeAsUser();
        QTRY_VERIFY(!platform::windowOf(*game.helpWindow())->isVisible());
        game.gamehelp.click();
        QVERIFY(QTest::qWaitForWindowExposed(platform::windowOf(*game.helpWindow())));
        // The window is fetched through helpWindow() at every step and never kept, so the test
        // holds whether reopening uses the same Form2 or a new one.
        QCOMPARE(platform::windowOf(*game.helpWindow())->pos(), newPlace);

        platform::windowOf(*game.helpWindow())->showMinimized();
        QTRY_VERIFY(platform::windowOf(*game.helpWindow())->isMinimized());
        game.gamehelp.click();
        // Checked without waiting, so the click itself must have restored the window.
        QVERIFY(!platform::windowOf(*game.helpWindow())->isMinimized());
        QVERIFY(platform::windowOf(*game.helpWindow())->isVisible());
    }
};

// Reads the state that Show() leaves in the form. Most of it lives in the controls and fields, so
// these tests do not wait for the window to be exposed.
class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void cellsShowTheStartUpSymbols()
    {
        Form1 game;
        game.Show();
        // Rows run from top to bottom and columns from reel 1 to reel 3. In each reel the cell
        // with index k holds symbol k, as the loop below confirms; the rows differ because the
        // reels order their indexes differently, Image1 from top to bottom as 2, 1, 0 and Image3
        // as 0, 2, 1.
        const std::vector<std::vector<int>> expected = {{2, 0, 0}, {1, 2, 1}, {0, 1, 2}};
        QCOMPARE(testing::grid(game), expected);
        for (int reel = 1; reel <= 3; ++reel)
            for (int k = 0; k < 3; ++k)
                QCOMPARE(testing::symbolOf(game, reel, k), k);
    }

    void captionsFlagsAndPositions()
    {
        Form1 game;
        game.Show();
        QCOMPARE(game.Label4.Caption(), std::string("20"));
        QCOMPARE(game.Label5.Caption(), std::string("0"));
        QCOMPARE(game.Label1.Caption(), std::string("←さぁ、はじめよう。"));
        QCOMPARE(game.Label6.Caption(), std::string("手持ち↓↓"));
        QVERIFY(!game.Label2.Visible());
        QVERIFY(!game.Label3.Visible());
        QCOMPARE(testing::litLamps(game), std::string("000000000"));
        QVERIFY(!game.osoi.Checked());
        QVERIFY(game.hutuu.Checked());
        QVERIFY(!game.hayai.Checked());
        // The expected values are cast because QCOMPARE wants both sides to have the same type,
        // and these fields are 16 bits wide.
        QCOMPARE(game.pos1, std::int16_t(3));
        QCOMPARE(game.pos2, std::int16_t(0));
        QCOMPARE(game.pos3, std::int16_t(0));
        QCOMPARE(game.betcount, std::int16_t(0));
        QCOMPARE(game.luck, std::int16_t(0));
        QVERIFY(!game.spinning);
        QVERIFY(game.msgno.empty());
        for (const std::string& m : game.msgs)
            QVERIFY(m.empty());
        // The timers must be stopped, yet their intervals are already set, so enabling one is
        // enough to start it at its own rate.
        for (platform::Timer* t : {&game.Timer1, &game.Timer2, &game.Timer3})
            QVERIFY(!t->Enabled());
        QCOMPARE(game.Timer1.Interval(), 90);
        QCOMPARE(game.Timer2.Interval(), 95);
        QCOMPARE(game.Timer3.Interval(), 100);
    }

    void cellsShareTheHoldersPictures()
    {
        Form1 game;
        game.Show();
        // The same symbol is the very same picture; different symbols have different handles.
        QCOMPARE(game.Image1[1].picture(), game.Image2[1].picture());
        // Index 1 holds the same symbol in both reels, so equal handles show that the picture is
        // shared across reels and not loaded again for each cell.
        QCOMPARE(game.Image3[1].picture()->Handle(), game.Image4[1].picture()->Handle());
        std::set<std::uint32_t> handles;
        for (const platform::Image& holder : game.Image2)
            handles.insert(holder.picture()->Handle());
        // A set drops duplicates, so four entries mean that the four holders have four different
        // handles.
        QCOMPARE(handles.size(), std::size_t(4));
        QVERIFY(!handles.count(0));
    }

    // Constructing the form does not load it: the pictures arrive with Show(). Code that reads a
    // cell before then must expect an empty picture.
    void cellsHoldNoPictureBeforeLoad()
    {
        Form1 game;
        QVERIFY(!game.isLoaded());
        for (const platform::Image& c : game.Image1)
            QVERIFY(!c.picture());
    }
};

// Written out by hand because the file has two test classes, and each needs its own qExec call.
int main(int argc, char** argv)
{
    // The QApplication must exist before any widget is made, and the settings must be in place
    // before the first form is built.
    QApplication app(argc, argv);
    platform::configureApplication();
    int failures = 0;
    {
        // The block ends the life of the first test object before the second one starts.
        LayoutTest layout;
        failures += QTest::qExec(&layout, argc, argv);
    }
    {
        StartUpTest startUp;
        failures += QTest::qExec(&startUp, argc, argv);
    }
    // The sum of both counts, so the program reports success with 0 only if neither class had a
    // failure.
    return failures;
}

#include "test_layout.moc"
