// The embedded pictures: their file format read from the bytes, and how the cells show them.
#include "Form1.h"
#include "GameTestMain.h"
#include "GameTestSupport.h"
#include "Picture.h"

#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <memory>
#include <set>

namespace {

QByteArray resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

int le16(const QByteArray& bytes, int at)
{
    return quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8);
}

quint32 le32(const QByteArray& bytes, int at)
{
    return quint32(le16(bytes, at)) | (quint32(le16(bytes, at + 2)) << 16);
}

QRgb paletteEntry(const QByteArray& gif, int index)
{
    const int at = 13 + 3 * index;
    return qRgb(quint8(gif[at]), quint8(gif[at + 1]), quint8(gif[at + 2]));
}

// Walks the blocks after the global palette and counts the frames (image descriptors);
// -1 when the file does not end where its blocks say it does.
int frameCount(const QByteArray& gif)
{
    const quint8 packed = quint8(gif[10]);
    int at = 13 + ((packed & 0x80) ? 3 * (2 << (packed & 0x07)) : 0);
    auto skipSubBlocks = [&] {
        while (at < gif.size() && quint8(gif[at]) != 0)
            at += 1 + quint8(gif[at]);
        ++at;
    };
    int frames = 0;
    while (at < gif.size()) {
        const quint8 introducer = quint8(gif[at]);
        if (introducer == 0x3B)
            return at == gif.size() - 1 ? frames : -1;
        if (introducer == 0x21) {
            at += 2;
            skipSubBlocks();
        } else if (introducer == 0x2C) {
            ++frames;
            const quint8 local = quint8(gif[at + 9]);
            at += 10 + ((local & 0x80) ? 3 * (2 << (local & 0x07)) : 0);
            ++at;  // the LZW minimum code size
            skipSubBlocks();
        } else {
            return -1;
        }
    }
    return -1;
}

// Every colour the grabbed inside of a cell shows.
std::set<QRgb> coloursInside(const Form1& game, const platform::Image& cell)
{
    const QRect inside = platform::widgetOf(cell)->geometry().adjusted(1, 1, -1, -1);
    const QImage shot = platform::clientOf(game)->grab(inside).toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            colours.insert(shot.pixel(x, y) | 0xFF000000);
    return colours;
}

// A point of the client area where reel 1's top cell shows a transparent pixel of its picture.
QPoint transparentPointOfTopLeftCell(const Form1& game)
{
    const QWidget* cell = platform::widgetOf(game.Image1[2]);
    const platform::PixelImage& picture = game.Image1[2].picture()->pixels();
    const QRect inside = cell->rect().adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int px = (x - inside.left()) * picture.width / inside.width();
            const int py = (y - inside.top()) * picture.height / inside.height();
            if (qAlpha(picture.at(px, py)) == 0 && x > inside.left() + 1 && y > inside.top() + 1)
                return cell->mapToParent(QPoint(x, y));
        }
    return {};
}

QColor pixelAt(const Form1& game, QPoint point)
{
    return platform::clientOf(game)->grab().toImage().pixelColor(point);
}

QPoint insideLabel6(const Form1& game)
{
    return platform::widgetOf(game.Label6)->geometry().bottomRight() - QPoint(2, 2);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

const char* const SymbolFiles[4] = {":/resources/bear.gif", ":/resources/chick.gif", ":/resources/penguin.gif",
                                     ":/resources/pig.gif"};

// What a framed cell of this size in device pixels must show, worked out from the symbol's own file
// as Qt reads it: a black frame all round, one logical pixel wide (frame device pixels), inside it
// the symbol stretched nearest-neighbour, the background wherever the symbol is transparent.
QImage expectedCell(int symbol, QSize size, QRgb background, int frame)
{
    const QImage picture = QImage(QString::fromLatin1(SymbolFiles[symbol])).convertToFormat(QImage::Format_ARGB32);
    QImage cell(size, QImage::Format_RGB32);
    cell.fill(QColor(Qt::black));
    const int insideWidth = size.width() - 2 * frame;
    const int insideHeight = size.height() - 2 * frame;
    for (int y = 0; y < insideHeight; ++y)
        for (int x = 0; x < insideWidth; ++x) {
            const QRgb source = picture.pixel(x * picture.width() / insideWidth, y * picture.height() / insideHeight);
            cell.setPixel(x + frame, y + frame, qAlpha(source) ? source : background);
        }
    return cell;
}

// Empty when the two are alike pixel for pixel; otherwise how many pixels differ and where the first is.
QString differences(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("%1x%2 where %3x%4 was expected")
            .arg(shown.width()).arg(shown.height()).arg(expected.width()).arg(expected.height());
    int count = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF) && count++ == 0)
                first = QStringLiteral("%1,%2: %3 where %4 was expected")
                            .arg(x).arg(y)
                            .arg(shown.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return count ? QStringLiteral("%1 pixels differ, first at %2").arg(count).arg(first) : QString();
}

constexpr platform::Colour Blue = platform::rgb(0x33, 0x66, 0xCC);
const QColor LightGrey(0xC0, 0xC0, 0xC0);

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void symbolGifs_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<QRgb>>("colours");
        QTest::newRow("bear") << ":/resources/bear.gif" << QList<QRgb>{0x663300, 0xCC0033, 0xFFFFFF};
        QTest::newRow("chick") << ":/resources/chick.gif" << QList<QRgb>{0xFFFFFF, 0x000000, 0xFF0000, 0xCC6600};
        QTest::newRow("penguin") << ":/resources/penguin.gif" << QList<QRgb>{0x000055, 0x000000, 0xFFFFFF, 0xCC6600};
        QTest::newRow("pig") << ":/resources/pig.gif" << QList<QRgb>{0xFFCC99, 0xCC9966, 0x550000};
    }

    void symbolGifs()
    {
        QFETCH(QString, path);
        QFETCH(QList<QRgb>, colours);
        const QByteArray gif = resource(path);
        QVERIFY(gif.startsWith("GIF89a"));
        QCOMPARE(le16(gif, 6), 32);
        QCOMPARE(le16(gif, 8), 32);
        const quint8 packed = quint8(gif[10]);
        QVERIFY(packed & 0x80);         // a global palette
        QCOMPARE(packed & 0x07, 2);     // of 2^(2+1) = 8 entries
        int at = 13 + 8 * 3;

        // A graphic control extension marking light grey transparent, then exactly one frame.
        QCOMPARE(quint8(gif[at]), quint8(0x21));
        QCOMPARE(quint8(gif[at + 1]), quint8(0xF9));
        QVERIFY(quint8(gif[at + 3]) & 0x01);
        QCOMPARE(paletteEntry(gif, quint8(gif[at + 6])) & 0xFFFFFF, QRgb(0xC0C0C0));
        at += 8;
        QCOMPARE(quint8(gif[at]), quint8(0x2C));
        QCOMPARE(le16(gif, at + 1), 0);
        QCOMPARE(le16(gif, at + 3), 0);
        QCOMPARE(le16(gif, at + 5), 32);
        QCOMPARE(le16(gif, at + 7), 32);
        QVERIFY(quint8(gif[at + 9]) & 0x40);  // interlaced
        QVERIFY(!(quint8(gif[at + 9]) & 0x80));
        QCOMPARE(frameCount(gif), 1);
        QCOMPARE(quint8(gif.back()), quint8(0x3B));

        // The picture uses its own colours and the transparent grey, nothing else.
        const QImage image(path);
        QCOMPARE(image.size(), QSize(32, 32));
        std::set<QRgb> used;
        bool transparent = false;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 0)
                    transparent = true;
                else
                    used.insert(p & 0xFFFFFF);
            }
        QVERIFY(transparent);
        QCOMPARE(used, std::set<QRgb>(colours.begin(), colours.end()));
    }

    void sunIcon()
    {
        const QByteArray ico = resource(QStringLiteral(":/resources/sun.ico"));
        QCOMPARE(le16(ico, 0), 0);
        QCOMPARE(le16(ico, 2), 1);
        QCOMPARE(le16(ico, 4), 2);
        std::set<int> sizes;
        for (int entry = 0; entry < 2; ++entry) {
            const int at = 6 + 16 * entry;
            sizes.insert(quint8(ico[at]));
            QCOMPARE(quint8(ico[at]), quint8(ico[at + 1]));
            const int image = int(le32(ico, at + 12));
            QCOMPARE(le32(ico, image), quint32(40));  // a bitmap info header
            QCOMPARE(le16(ico, image + 14), 4);       // 4 bits per pixel
        }
        QCOMPARE(sizes, (std::set<int>{16, 32}));
        QImage sun(QStringLiteral(":/resources/sun.ico"));
        QVERIFY(!sun.isNull());
        QCOMPARE(qAlpha(sun.pixel(0, 0)), 0);
        QCOMPARE(sun.pixelColor(16, 16).alpha(), 255);
    }

    // Stretched by nearest neighbour, a cell shows only the picture's own colours and the window's
    // background, and the background shows exactly where the picture is transparent.
    void cellsShowPicturesCrispWithTheBackgroundThrough()
    {
        Form1 game;
        game.Show();
        for (int s = 0; s < 4; ++s) {
            game.setBackColor(platform::rgb(0xC0, 0xC0, 0xC0));
            game.Image1[1].setPicture(game.Image2[s].picture());
            std::set<QRgb> allowed;
            const platform::PixelImage& picture = game.Image2[s].picture()->pixels();
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (qAlpha(picture.at(x, y)))
                        allowed.insert(picture.at(x, y) | 0xFF000000);
            const std::set<QRgb> onGrey = coloursInside(game, game.Image1[1]);
            QVERIFY(onGrey.count(0xFFC0C0C0));
            game.setBackColor(platform::rgb(0xFF, 0x00, 0xFF));
            const std::set<QRgb> onMagenta = coloursInside(game, game.Image1[1]);
            QVERIFY(onMagenta.count(0xFFFF00FF));
            QVERIFY(!onMagenta.count(0xFFC0C0C0));
            allowed.insert(0xFFFF00FF);
            for (QRgb colour : onMagenta)
                QVERIFY2(allowed.count(colour), qPrintable(QString::number(colour, 16)));
            QVERIFY(onMagenta.size() >= allowed.size() - 1);
        }
    }

    void framedCellsPixelForPixel_data()
    {
        QTest::addColumn<int>("reel");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("symbol");  // -1: the one start-up gives the cell
        QTest::addColumn<QRgb>("background");
        const char* const rows[3] = {"top", "middle", "bottom"};
        for (int reel = 1; reel <= 3; ++reel)
            for (int row = 0; row < 3; ++row)
                QTest::addRow("reel %d %s", reel, rows[row]) << reel << row << -1 << qRgb(0xC0, 0xC0, 0xC0);
        // Each animal once more on a colour of the player's, in the narrower bottom cell of reel 3.
        for (int symbol = 0; symbol < 4; ++symbol)
            QTest::addRow("symbol %d on blue", symbol) << 3 << 2 << symbol << qRgb(0x33, 0x66, 0xCC);
    }

    // Every pixel of a cell, frame rows and columns all round, both as the cell paints itself and
    // as the window shows it among its neighbours, whose frames it shares a row with. Run again on
    // a screen of twice the pixels (QT_SCALE_FACTOR=2, tests/qt/CMakeLists.txt), where the frame
    // is two device pixels wide.
    void framedCellsPixelForPixel()
    {
        QFETCH(int, reel);
        QFETCH(int, row);
        QFETCH(int, symbol);
        QFETCH(QRgb, background);
        Form1 game;
        game.Show();
        QVERIFY(QTest::qWaitForWindowExposed(platform::windowOf(game)));
        game.setBackColor(platform::rgb(qRed(background), qGreen(background), qBlue(background)));
        const int index = testing::IndexOfRow[reel - 1][row];
        platform::Image& cell = testing::reelCells(game, reel)[std::size_t(index)];
        if (symbol >= 0)
            cell.setPicture(game.Image2[std::size_t(symbol)].picture());
        else
            symbol = testing::symbolOf(game, reel, index);
        QWidget* widget = platform::widgetOf(cell);
        const QImage shown = widget->grab().toImage();
        // Whole device pixels a logical pixel, as the scales a desktop offers at 100 % and 200 %.
        const int ratio = int(shown.devicePixelRatio());
        QCOMPARE(shown.size(), widget->size() * ratio);
        const QImage expected = expectedCell(symbol, shown.size(), background, ratio);

        const QString own = differences(shown, expected);
        QVERIFY2(own.isEmpty(), qPrintable(QStringLiteral("the cell's own painting: ") + own));
        const QString inWindow = differences(platform::clientOf(game)->grab(widget->geometry()).toImage(), expected);
        QVERIFY2(inWindow.isEmpty(), qPrintable(QStringLiteral("in the window: ") + inWindow));
    }

    void aLitLampCoversItsCell()
    {
        Form1 game;
        game.Show();
        game.Shape1[4].setVisible(true);
        const QPoint centre = platform::widgetOf(game.Shape1[4])->geometry().center();
        QCOMPARE(platform::clientOf(game)->grab().toImage().pixelColor(centre), QColor(0x00, 0xFF, 0xFF));
        game.Shape1[4].setVisible(false);
        QVERIFY(platform::clientOf(game)->grab().toImage().pixelColor(centre) != QColor(0x00, 0xFF, 0xFF));
    }

    void aChosenColourShowsAroundTheAnimalsOnly()
    {
        testing::ScriptedDialogs dialogs;
        dialogs.colours = {Blue};
        Form1 game;
        game.Show();
        const QPoint transparent = transparentPointOfTopLeftCell(game);
        QVERIFY(!transparent.isNull());
        const QColor labelBefore = pixelAt(game, insideLabel6(game));
        QCOMPARE(pixelAt(game, transparent), LightGrey);
        game.color.click();
        QCOMPARE(pixelAt(game, transparent), QColor(0x33, 0x66, 0xCC));
        QCOMPARE(pixelAt(game, insideLabel6(game)), labelBefore);
    }

    void aCancelledChooserLeavesThePixelsAsTheyWere()
    {
        testing::ScriptedDialogs dialogs;
        dialogs.colours = {Blue, std::nullopt, std::nullopt};
        Form1 game;
        game.Show();
        const QPoint transparent = transparentPointOfTopLeftCell(game);
        game.color.click();
        game.color.click();
        QCOMPARE(pixelAt(game, transparent), QColor(0x33, 0x66, 0xCC));
        Form1 fresh;
        fresh.Show();
        fresh.color.click();
        QCOMPARE(pixelAt(fresh, transparent), LightGrey);
    }

    // Every pixel of a lit lamp's box is cyan, the outline's colour or what the cell shows there:
    // no blend of them, so the outline is one solid line.
    void aLitLampIsCrisp()
    {
        Form1 game;
        game.Show();
        const QRect box = platform::widgetOf(game.Shape1[4])->geometry();
        const QImage unlit = platform::clientOf(game)->grab(box).toImage();
        game.Shape1[4].setVisible(true);
        const QImage lit = platform::clientOf(game)->grab(box).toImage();
        const QRgb cyan = qRgb(0x00, 0xFF, 0xFF);
        const QRgb outline = QApplication::palette().color(QPalette::WindowText).rgb();
        int cyanPixels = 0;
        int outlinePixels = 0;
        for (int y = 0; y < lit.height(); ++y)
            for (int x = 0; x < lit.width(); ++x) {
                const QRgb pixel = lit.pixel(x, y);
                cyanPixels += pixel == cyan;
                outlinePixels += pixel == outline && pixel != unlit.pixel(x, y);
                QVERIFY2(pixel == cyan || pixel == outline || pixel == unlit.pixel(x, y),
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(pixel, 0, 16)));
            }
        // A circle of 17 pixels: most of it filled, ringed by a line about 50 pixels long.
        QVERIFY2(cyanPixels > 150, qPrintable(QString::number(cyanPixels)));
        QVERIFY2(outlinePixels > 36 && outlinePixels < 70, qPrintable(QString::number(outlinePixels)));
        QCOMPARE(lit.pixel(box.width() / 2, box.height() / 2), cyan);
        QCOMPARE(lit.pixel(0, 0), unlit.pixel(0, 0));
    }

    // A tick must reach the screen, not only the cell's state: each cell whose picture changed is
    // painted again.
    void aTickRepaintsTheCellsItChanges()
    {
        Form1 game;
        game.Show();
        QVERIFY(QTest::qWaitForWindowExposed(platform::windowOf(game)));
        std::vector<std::unique_ptr<PaintCounter>> counters;
        for (platform::Image& cell : game.Image1)
            counters.push_back(std::make_unique<PaintCounter>(platform::widgetOf(cell)));
        // Painting now whatever is still due, so that only the tick's paints are counted.
        platform::windowOf(game)->repaint();
        for (auto& counter : counters)
            counter->paints = 0;
        testing::bet(game, 1);
        game.Command1.click();
        testing::tickReel(game, 1, 1);
        for (std::size_t k = 0; k < counters.size(); ++k)
            QTRY_VERIFY2(counters[k]->paints > 0, qPrintable(QStringLiteral("Image1(%1)").arg(k)));
    }

    // Grabs of the whole window for a person to look at, beside the test's build folder.
    void windowGrabsForReview()
    {
        testing::ScriptedDialogs dialogs;
        Form1 game;
        game.Show();
        QVERIFY(QTest::qWaitForWindowExposed(platform::windowOf(game)));
        const QString startUp = QStringLiteral(TEST_OUTPUT_DIR "/game_window_start.png");
        QVERIFY(platform::windowOf(game)->grab().save(startUp));
        testing::playStartUpWin(game);
        game.score.click();
        const QString win = QStringLiteral(TEST_OUTPUT_DIR "/game_window_win.png");
        QVERIFY(platform::windowOf(game)->grab().save(win));
        const QImage saved(win);
        QCOMPARE(saved.width(), 456);
        QVERIFY(saved.height() > 466);
        qInfo("window grabs: %s, %s", qPrintable(startUp), qPrintable(win));
    }
};

GAME_TEST_MAIN(PicturesTest)

#include "test_pictures.moc"
