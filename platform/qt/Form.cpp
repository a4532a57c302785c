#include "Form.h"

#include "QtNative.h"
#include "QtSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

namespace platform {
namespace {

std::unique_ptr<FormWindow> makeWindow(std::function<void()> closedByUser)
{
    return std::make_unique<FormWindow>(std::move(closedByUser));
}

// The layout is fixed, so the window neither grows nor shrinks.
void fixSize(QMainWindow& window)
{
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// A new window in place of a closed one: the system places it afresh, and the client area,
// the menu bar, caption and icon move over.
void renewWindow(NativeForm& native, std::function<void()> closedByUser)
{
    native.closed = false;
    std::unique_ptr<FormWindow> old = std::move(native.window);
    native.window = makeWindow(std::move(closedByUser));
    native.window->setWindowTitle(old->windowTitle());
    native.window->setWindowIcon(old->windowIcon());
    if (QWidget* bar = old->menuWidget())
        native.window->setMenuWidget(bar);
    native.window->setCentralWidget(old->takeCentralWidget());
    fixSize(*native.window);
    old.release()->deleteLater();
}

// The place is the client area's, below the menu bar; Qt places the window's top, above it.
void moveToScreenPlace(QMainWindow& window, TwipsPoint place)
{
    window.ensurePolished();
    window.adjustSize();
    const int menuHeight = window.menuWidget() ? window.menuWidget()->sizeHint().height() : 0;
    const QPoint clientCorner(twipsToPixels(place.left), twipsToPixels(place.top));
    window.setGeometry(QRect(clientCorner - QPoint(0, menuHeight), window.size()));
}

} // namespace

// F10 goes to the menu bar and back, as on the other desktops: Qt leaves the key to the program
// and gives the bar's keyboard mode, its first title lit and no menu open, to Alt pressed alone.
// The bar watches the window's keys for Alt, so it is handed an Alt pressed and let go.
void FormWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && menuWidget()) {
        QWidget* target = focusWidget() ? focusWidget() : this;
        QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &altDown);
        QCoreApplication::sendEvent(target, &altUp);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        closedByUser_();
}

Form::Form(const std::string& caption, int clientWidthTwips, int clientHeightTwips)
    : native_(std::make_unique<NativeForm>()), backColor_(SystemButtonFace)
{
    native_->window = makeWindow([this] { closedByUser(); });
    native_->client = new QWidget;
    native_->window->setWindowTitle(toQt(caption));
    native_->client->setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    native_->client->setAutoFillBackground(true);
    native_->window->setCentralWidget(native_->client);
    fixSize(*native_->window);
    setBackColor(backColor_);
}

Form::~Form() = default;

void Form::showWindow()
{
    if (native_->closed)
        renewWindow(*native_, [this] { closedByUser(); });
    FormWindow& window = *native_->window;
    if (!window.isVisible() && clientScreenPlace_)
        moveToScreenPlace(window, *clientScreenPlace_);
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    if (!window.isActiveWindow()) {
        window.raise();
        window.activateWindow();
    }
}

bool Form::isShown() const
{
    return native_->window->isVisible();
}

void Form::setBackColor(Colour colour)
{
    backColor_ = colour;
    setPaletteColour(native_->client, QPalette::Window, colour);
}

void Form::setForeColor(Colour colour)
{
    setPaletteColour(native_->client, QPalette::WindowText, colour);
}

void Form::setFont(const FontSpec& font)
{
    native_->client->setFont(japaneseFont(font));
}

void Form::setIcon(const std::string& resourceName)
{
    native_->window->setWindowIcon(QIcon(resourcePath(resourceName)));
}

void Form::setTabOrder(std::initializer_list<const Control*> controls)
{
    const Control* previous = nullptr;
    for (const Control* control : controls) {
        if (previous)
            QWidget::setTabOrder(widgetOf(*previous), widgetOf(*control));
        previous = control;
    }
}

void Form::closeAsUser()
{
    native_->window->close();
}

void Form::closedByUser()
{
    loaded_ = false;
    native_->closed = true;
    raiseEvent(closeHandler_);
}

int shownWindowCount(const std::string& caption)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->isVisible() && window->windowTitle() == toQt(caption);
    return count;
}

} // namespace platform
