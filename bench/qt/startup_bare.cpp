// The start-up baseline: a plain QMainWindow with the game's client size, five push buttons and
// six labels at the game's pixel places in the game's fonts (BareLayout.h): what any Qt window of
// this kind costs to start.
#include "Bench.h"
#include "BareLayout.h"
#include "QtApplication.h"
#include "QtSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace {

constexpr QColor LightGrey(0xC0, 0xC0, 0xC0);

QWidget* makeClient()
{
    using namespace bench::bare;
    auto* client = new QWidget;
    client->setFixedSize(platform::twipsToPixels(ClientWidth), platform::twipsToPixels(ClientHeight));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, LightGrey);
    client->setPalette(palette);
    for (const Control& row : Buttons) {
        auto* button = new QPushButton(QString::fromUtf8(row.caption), client);
        button->setGeometry(platform::toPixels(row.place));
        button->setFont(platform::japaneseFont(row.font));
    }
    for (const Control& row : Labels) {
        auto* label = new QLabel(QString::fromUtf8(row.caption), client);
        label->setGeometry(platform::toPixels(row.place));
        label->setFont(platform::japaneseFont(row.font));
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
    }
    return client;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Clock::time_point sinceMain = bench::Clock::now();
    QApplication app(argc, argv);
    platform::configureApplication();  // the same fonts and translations as the game
    QMainWindow window;
    window.setCentralWidget(makeClient());
    window.move(platform::twipsToPixels(bench::bare::ScreenLeft), platform::twipsToPixels(bench::bare::ScreenTop));
    window.show();
    return bench::reportFirstFrame(sinceMain, bench::runUntilFirstFrame());
}
