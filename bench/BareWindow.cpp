#include "BareWindow.h"

#include "QtSupport.h"
#include "Units.h"

#include <QLabel>
#include <QPushButton>

namespace bench {
namespace {

using platform::FontSpec;
using platform::TwipsRect;

// The game's client area and where it sits on the screen, in twips.
constexpr int ClientWidth = 6840;
constexpr int ClientHeight = 6990;
constexpr int ScreenLeft = 1875;
constexpr int ScreenTop = 1635;
constexpr QColor LightGrey(0xC0, 0xC0, 0xC0);

constexpr bool Bold = true;
constexpr bool Italic = true;

struct Control {
    const char* caption;
    TwipsRect place;
    FontSpec font;
};

// The game's buttons and labels as its window shows them after loading.
const Control Buttons[] = {
    {"START!!", {480, 5280, 1575, 1095}, {14.25, Bold, Italic}},
    {"STOP!", {480, 4440, 1935, 735}, {14.25, Bold, Italic}},
    {"STOP!", {2520, 4440, 1815, 735}, {14.25, Bold, Italic}},
    {"STOP!", {4440, 4440, 1815, 735}, {14.25, Bold, Italic}},
    {"BET !!", {3480, 5760, 1575, 495}, {11.25, Bold, !Italic}},
};

const Control Labels[] = {
    {"←さぁ、はじめよう。", {2160, 6360, 2655, 375}, {12, Bold, !Italic}},
    {"", {960, 1080, 2985, 315}, {15.75, Bold, !Italic}},
    {"Label3", {0, 480, 3495, 615}, {14.25, Bold, !Italic}},
    {"20", {2280, 5880, 1215, 375}, {18, Bold, !Italic}},
    {"0", {5280, 5760, 1455, 495}, {18, Bold, !Italic}},
    {"手持ち↓↓", {2280, 5520, 1215, 375}, {9.75, Bold, !Italic}},
};

} // namespace

BareWindow::BareWindow()
{
    auto* client = new QWidget;
    client->setFixedSize(platform::twipsToPixels(ClientWidth), platform::twipsToPixels(ClientHeight));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, LightGrey);
    client->setPalette(palette);
    addButtons(client);
    addLabels(client);
    window_.setCentralWidget(client);
}

void BareWindow::addButtons(QWidget* client)
{
    for (const Control& row : Buttons) {
        auto* button = new QPushButton(QString::fromUtf8(row.caption), client);
        button->setGeometry(platform::toPixels(row.place));
        button->setFont(platform::japaneseFont(row.font));
    }
}

void BareWindow::addLabels(QWidget* client)
{
    for (const Control& row : Labels) {
        auto* label = new QLabel(QString::fromUtf8(row.caption), client);
        label->setGeometry(platform::toPixels(row.place));
        label->setFont(platform::japaneseFont(row.font));
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
    }
}

void BareWindow::show()
{
    window_.move(platform::twipsToPixels(ScreenLeft), platform::twipsToPixels(ScreenTop));
    window_.show();
}

} // namespace bench
