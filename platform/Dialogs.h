// The modal dialogs: message boxes and the colour chooser, with a seam through which tests answer them.
#pragma once

#include "Units.h"

#include <optional>
#include <string>

namespace platform {

class Form;

// Button sets and answers as the game's code numbers them.
constexpr int ButtonsOk = 0;
constexpr int ButtonsYesNo = 4;
constexpr int AnswerOk = 1;
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;

// The title a box carries when the game gives none.
constexpr const char* ApplicationTitle = "Rotamo";

struct MessageBoxRequest {
    const Form* owner;  // the window that asks; the box sits on it
    std::string prompt;
    int buttons;
    std::string title;  // already the application title when the game gave none

    bool asksYesOrNo() const { return buttons == ButtonsYesNo; }
};

// Modal, on the owner; the first button is the default; no icon. A Yes/No box is answered by its
// buttons only: it cannot be cancelled. Returns AnswerOk, AnswerYes or AnswerNo. Once the program
// has ended, no box opens: the call answers at once as a box cut short does.
int messageBox(const Form& owner, const std::string& prompt, int buttons, const std::string& title = {});

// The answer of a box that the end of the program or of the session closed before anyone pressed
// a button: No for a Yes/No box, so that nothing the player did not choose goes on; OK for an OK
// box, its only answer.
int answerOfBoxCutShort(int buttons);

// The answer of a system box once it has closed, from the button that closed it: Yes or No as
// pressed; OK for anything else, the OK button or a box that no button closed.
int answerOfClosedBox(bool closedByYes, bool closedByNo);

// Modal, on the owner, opening on the initial colour. The colour chosen, or nothing for a cancel.
// Once the program has ended, no chooser opens: nothing is chosen.
std::optional<Colour> chooseColour(const Form& owner, Colour initial);

// Answers dialogs in place of a person. The program itself never installs one.
class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    virtual int answerMessageBox(const MessageBoxRequest& request) = 0;
    // The colour chosen, or nothing for a cancelled chooser.
    virtual std::optional<Colour> answerColourChooser(Colour initial) = 0;
};

// Null restores the real dialogs.
void setDialogResponder(DialogResponder* responder);

} // namespace platform
