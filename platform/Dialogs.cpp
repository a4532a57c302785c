#include "Dialogs.h"

#include "Backend.h"

namespace platform {
namespace {

DialogResponder* responder = nullptr;

} // namespace

int messageBox(const Form& owner, const std::string& prompt, int buttons, const std::string& title)
{
    const MessageBoxRequest request{&owner, prompt, buttons, title.empty() ? ApplicationTitle : title};
    if (responder)
        return responder->answerMessageBox(request);
    return backend::showMessageBox(request);
}

std::optional<Colour> chooseColour(const Form& owner, Colour initial)
{
    if (responder)
        return responder->answerColourChooser(initial);
    return backend::showColourChooser(owner, initial);
}

void setDialogResponder(DialogResponder* newResponder)
{
    responder = newResponder;
}

} // namespace platform
