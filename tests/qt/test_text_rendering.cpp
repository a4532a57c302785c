// Japanese text renders with real glyphs, never as empty boxes, in every caption of both windows;
// each label shows the caption it was given last; Qt's own dialog buttons speak Japanese under a
// Japanese locale.
#include "Form1.h"
#include "Form2.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"

#include <QAction>
#include <QGlyphRun>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QTextEdit>
#include <QTextLayout>
#include <QTest>

namespace {

// Glyph 0 is the font's "missing" box; a text that shapes to none of it renders for real.
QString missingGlyphs(const QString& text, const QFont& font)
{
    // glyphRuns() has nothing to return until the text has been laid out into a line, so the
    // layout pass comes first.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QString missing;
    // Font fallback splits a text into one run per font, so the message can name the font that
    // lacks the glyph. A font is named once for each missing glyph, and an empty text gives an
    // empty result, which counts as complete.
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                missing += QStringLiteral(" in %1").arg(run.rawFont().familyName());
    return missing;
}

// Whether a glyph exists depends on the font as much as on the text, so each caption travels with
// the font of the widget that draws it.
struct Caption {
    QString text;
    QFont font;
};

// Gathers what the game window shows now from its live widgets, then adds the texts that only
// appear during play, which no widget holds yet. A new result or fortune text has to be added to
// these lists by hand to be checked.
std::vector<Caption> everyCaption(Form1& game)
{
    std::vector<Caption> captions;
    for (auto* button : platform::clientOf(game)->findChildren<QPushButton*>())
        captions.push_back({button->text(), button->font()});
    for (auto* label : platform::clientOf(game)->findChildren<QLabel*>())
        captions.push_back({label->text(), label->font()});
    QMenuBar* bar = platform::windowOf(game)->menuBar();
    // Every menu title must own a menu, because title->menu() is used unchecked. The walk goes one
    // submenu deep, and each entry is paired with the font of the menu that lists it.
    for (QAction* title : bar->actions()) {
        captions.push_back({title->text(), bar->font()});
        for (QAction* item : title->menu()->actions()) {
            captions.push_back({item->text(), title->menu()->font()});
            if (item->menu())
                for (QAction* sub : item->menu()->actions())
                    captions.push_back({sub->text(), item->menu()->font()});
        }
    }
    // The texts the labels take during play, in their labels' fonts.
    const QFont result = platform::widgetOf(game.Label2)->font();
    const QFont fortune = platform::widgetOf(game.Label3)->font();
    for (const char* text : {"なかよこOK　得点BET*2=2", "うえよこok　得点BET*3=6", "したよこok　得点BET*3=6",
                             "ひだりななめOK　得点BET*3=9", "みぎななめok　得点BET*3=9", "なかよこok　得点BET*3=9",
                             "気を落とさず頑張ろう", "もう一回やってみよう", "う～ん", "まあまあかな", "元気出せよ",
                             "調子悪いな。", "気を落とさずがんばろう"})
        captions.push_back({QString::fromUtf8(text), result});
    for (const char* text : {"凶!家で静かにしてなさい。", "吉!普段どおりの一日。", "大吉!いい事あるぞ。"})
        captions.push_back({QString::fromUtf8(text), fortune});
    // Label1 takes this caption when START sets the reels turning.
    captions.push_back({QStringLiteral("気になる結果は?"), platform::widgetOf(game.Label1)->font()});
    return captions;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Q_OBJECT in a .cpp file needs the moc
// output included at the end of that same file.
class TextRenderingTest : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionHasGlyphs()
    {
        Form1 game;
        game.Show();
        const std::vector<Caption> captions = everyCaption(game);
        // The play texts alone make 17 entries (13 results, 3 fortunes and 1 prompt), so at least
        // 14 more must come from the widgets and menus. Without this check the loop could pass
        // although findChildren found nothing.
        QVERIFY(captions.size() > 30);
        for (const Caption& caption : captions) {
            const QString missing = missingGlyphs(caption.text, caption.font);
            QVERIFY2(missing.isEmpty(), qPrintable(caption.text + missing));
        }
    }

    void theHelpTextAndTheDialogTextsHaveGlyphs()
    {
        Form1 game;
        game.Show();
        game.gamehelp.click();
        // The cast is unchecked and relies on RichTextBox1 being backed by a QTextEdit.
        auto* box = static_cast<QTextEdit*>(platform::widgetOf(game.helpWindow()->RichTextBox1));
        // A QTextLayout takes one paragraph and missingGlyphs creates a single line, so the help
        // text goes through it line by line. A failure then prints just the line at fault.
        for (const QString& line : box->toPlainText().split(QLatin1Char('\n')))
            QVERIFY2(missingGlyphs(line, box->font()).isEmpty(), qPrintable(line));
        // No widget holds these message texts, so they are repeated here and checked in the
        // application's default font. They must be kept equal to the game's own strings.
        for (const char* text : {"手持ちはありますか?", "確認メッセージ!!", "ゲームを終了してもよいですか？",
                                 "賭けてからスタートしてください。", "確認メッセージ", "まだ結果は出せません。",
                                 "エラーメッセージ", "スロットマシーン、 by velko2", "今日の調子は？", "あそびかた"})
            QVERIFY2(missingGlyphs(QString::fromUtf8(text), QApplication::font()).isEmpty(), text);
    }

    // A win changes the result, the balance and the bet at once; each widget must show the new
    // caption, not the one it had before the spin.
    void everyLabelShowsItsCaptionAfterAWin()
    {
        Form1 game;
        game.Show();
        const std::string balanceBefore = game.Label4.Caption();
        testing::playStartUpWin(game);
        // If the spin changed nothing, the comparison below would only see the old captions and
        // prove nothing.
        QVERIFY2(game.Label4.Caption() != balanceBefore, "the spin did not change the balance");
        for (const platform::Label* label :
             {&game.Label1, &game.Label2, &game.Label3, &game.Label4, &game.Label5, &game.Label6}) {
            // One side is the text the Qt widget holds, the other the caption the game's label
            // object reports. Only the text is compared, so a hidden label is checked too.
            const QString shown = static_cast<QLabel*>(platform::widgetOf(*label))->text();
            QCOMPARE(shown, QString::fromStdString(label->Caption()));
        }
    }

    void theGameFontFallsBackToAJapaneseGothic()
    {
        Form1 game;
        // QFont gives the family that was asked for, while QFontInfo gives the one the system
        // really matched, and that is the one to test.
        const QFontInfo resolved(platform::widgetOf(game.Command1)->font());
        QVERIFY2(resolved.family().contains(QStringLiteral("Gothic")) ||
                     resolved.family().contains(QStringLiteral("ゴシック")) ||
                     resolved.family().contains(QStringLiteral("CJK")),
                 qPrintable(resolved.family()));
    }

    void qtDialogsSpeakJapaneseUnderAJapaneseLocale()
    {
        // The locale is passed in, so the result does not depend on the machine's language. A
        // failed load stops the test here and is not mistaken for a missing translation.
        QVERIFY(platform::loadQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan)));
        // translate() hands back the source text when it finds no translation, so an untranslated
        // button would read "&Yes" and fail below.
        const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
        const QString no = QCoreApplication::translate("QPlatformTheme", "&No");
        // The Japanese text may carry a shortcut key after the word, so the test looks for the
        // word inside it and does not ask for equality.
        QVERIFY2(yes.contains(QStringLiteral("はい")), qPrintable(yes));
        QVERIFY2(no.contains(QStringLiteral("いいえ")), qPrintable(no));
    }
};

GAME_TEST_MAIN(TextRenderingTest)

#include "test_text_rendering.moc"
