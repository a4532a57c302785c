#include "Dialogs.h"

#include "QtSupport.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>

namespace platform {
namespace {

DialogResponder* responder = nullptr;

int showRealMessageBox(const MessageBoxRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(toQt(request.title));
    box.setText(toQt(request.prompt));
    box.setTextFormat(Qt::PlainText);
    if (request.buttons == ButtonsYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    default:
        return AnswerOk;
    }
}

std::optional<Colour> showRealColourChooser(Colour initial)
{
    // Qt's own chooser on every desktop, so that it looks and speaks the same everywhere.
    const QColor chosen = QColorDialog::getColor(toQt(initial), QApplication::activeWindow(), QString(),
                                                 QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQt(chosen);
}

} // namespace

int messageBox(const std::string& prompt, int buttons, const std::string& title)
{
    const MessageBoxRequest request{prompt, buttons, title.empty() ? ApplicationTitle : title};
    if (responder)
        return responder->answerMessageBox(request);
    return showRealMessageBox(request);
}

std::optional<Colour> chooseColour(Colour initial)
{
    if (responder)
        return responder->answerColourChooser(initial);
    return showRealColourChooser(initial);
}

void setDialogResponder(DialogResponder* newResponder)
{
    responder = newResponder;
}

DialogResponder* dialogResponder()
{
    return responder;
}

} // namespace platform
