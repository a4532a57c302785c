#include "Form.h"

#include "Control.h"
#include "QtSupport.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

namespace platform {

class FormWindow : public QMainWindow {
public:
    explicit FormWindow(Form& form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QMainWindow::closeEvent(event);
        if (event->isAccepted())
            form_.closedByUser();
    }

private:
    Form& form_;
};

Form::Form(const std::string& caption, int clientWidthTwips, int clientHeightTwips)
    : window_(std::make_unique<FormWindow>(*this)), client_(new QWidget), backColor_(SystemButtonFace)
{
    window_->setWindowTitle(toQt(caption));
    client_->setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    client_->setAutoFillBackground(true);
    window_->setCentralWidget(client_);
    // The layout is fixed, so the window neither grows nor shrinks.
    window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    setBackColor(backColor_);
}

Form::~Form() = default;

void Form::Show()
{
    if (!loaded_) {
        loaded_ = true;
        raiseEvent([this] { Load(); });
    }
    if (window_->isVisible()) {
        if (!window_->isActiveWindow()) {
            window_->raise();
            window_->activateWindow();
        }
        return;
    }
    if (hasScreenPlace_)
        moveToScreenPlace();
    window_->show();
}

void Form::setBackColor(Colour colour)
{
    backColor_ = colour;
    setPaletteColour(client_, QPalette::Window, colour);
}

void Form::setForeColor(Colour colour)
{
    setPaletteColour(client_, QPalette::WindowText, colour);
}

void Form::setFont(const FontSpec& font)
{
    client_->setFont(japaneseFont(font));
}

void Form::setIcon(const std::string& resourcePath)
{
    window_->setWindowIcon(QIcon(toQt(resourcePath)));
}

std::string Form::caption() const
{
    return fromQt(window_->windowTitle());
}

void Form::placeClientOnScreen(int leftTwips, int topTwips)
{
    hasScreenPlace_ = true;
    screenLeftTwips_ = leftTwips;
    screenTopTwips_ = topTwips;
}

// The place is the client area's, below the menu bar; Qt places the window's top, above it.
void Form::moveToScreenPlace()
{
    window_->ensurePolished();
    window_->adjustSize();
    const int menuHeight = window_->menuWidget() ? window_->menuWidget()->sizeHint().height() : 0;
    const QPoint clientCorner(twipsToPixels(screenLeftTwips_), twipsToPixels(screenTopTwips_));
    window_->setGeometry(QRect(clientCorner - QPoint(0, menuHeight), window_->size()));
}

void Form::setTabOrder(std::initializer_list<const Control*> controls)
{
    const Control* previous = nullptr;
    for (const Control* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous->widget(), control->widget());
        previous = control;
    }
}

void Form::setCloseHandler(Handler handler)
{
    closeHandler_ = std::move(handler);
}

void Form::closedByUser()
{
    loaded_ = false;
    raiseEvent(closeHandler_);
}

QWidget* Form::client() const
{
    return client_;
}

QMainWindow* Form::window() const
{
    return window_.get();
}

} // namespace platform
