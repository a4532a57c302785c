#include "Dialogs.h"

#include "Backend.h"
#include "ProgramEnd.h"

namespace platform {
namespace {

DialogResponder* responder = nullptr;

} // namespace

// A handler that was waiting on a box when the program ended goes on when the box returns; the
// next box it asks for must not open on a program that is gone.
int messageBox(const Form& owner, const std::string& prompt, int buttons, const std::string& title)
{
    if (programHasEnded())
        return answerOfBoxCutShort(buttons);
    const MessageBoxRequest request{&owner, prompt, buttons, title.empty() ? ApplicationTitle : title};
    if (responder)
        return responder->answerMessageBox(request);
    return backend::showMessageBox(request);
}

int answerOfBoxCutShort(int buttons)
{
    return buttons == ButtonsYesNo ? AnswerNo : AnswerOk;
}

int answerOfClosedBox(bool closedByYes, bool closedByNo)
{
    if (closedByYes)
        return AnswerYes;
    if (closedByNo)
        return AnswerNo;
    return AnswerOk;
}

std::optional<Colour> chooseColour(const Form& owner, Colour initial)
{
    if (programHasEnded())
        return std::nullopt;
    if (responder)
        return responder->answerColourChooser(initial);
    return backend::showColourChooser(owner, initial);
}

void setDialogResponder(DialogResponder* newResponder)
{
    responder = newResponder;
}

} // namespace platform
