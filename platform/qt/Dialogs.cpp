// The system's message box and colour chooser, as Qt draws them, on the window that asks.
#include "Backend.h"
#include "QtNative.h"
#include "QtSupport.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace platform {
namespace {

// A Yes/No box is answered by its buttons only: Esc and the title bar's close box do nothing,
// as on the system the game was made for. A box with OK alone still closes with Esc, answering OK.
class GameMessageBox : public QMessageBox {
public:
    GameMessageBox(QWidget* owner, bool yesNo) : QMessageBox(owner), yesNo_(yesNo)
    {
        if (yesNo_)
            setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (yesNo_ && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (yesNo_ && !clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool yesNo_;
};

} // namespace

namespace backend {

int showMessageBox(const MessageBoxRequest& request)
{
    const bool yesNo = request.asksYesOrNo();
    GameMessageBox box(windowOf(*request.owner), yesNo);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(toQt(request.title));
    box.setText(toQt(request.prompt));
    box.setTextFormat(Qt::PlainText);
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    box.exec();
    const QAbstractButton* pressed = box.clickedButton();
    return answerOfClosedBox(pressed == box.button(QMessageBox::Yes), pressed == box.button(QMessageBox::No));
}

// Qt's own chooser on every desktop, so that it looks and speaks the same everywhere.
std::optional<Colour> showColourChooser(const Form& owner, Colour initial)
{
    const QColor chosen =
        QColorDialog::getColor(toQt(initial), windowOf(owner), QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQt(chosen);
}

} // namespace backend
} // namespace platform
