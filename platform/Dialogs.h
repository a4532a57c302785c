// The modal dialogs: message boxes and the colour chooser, with a seam through which tests answer them.
#pragma once

#include "Units.h"

#include <optional>
#include <string>

namespace platform {

// Button sets and answers as the game's code numbers them.
constexpr int ButtonsOk = 0;
constexpr int ButtonsYesNo = 4;
constexpr int AnswerOk = 1;
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;

// The title a box carries when the game gives none.
constexpr const char* ApplicationTitle = "Rotamo";

// Modal; the first button is the default; no icon. Returns AnswerOk, AnswerYes or AnswerNo.
int messageBox(const std::string& prompt, int buttons, const std::string& title = {});

struct MessageBoxRequest {
    std::string prompt;
    int buttons;
    std::string title;  // already the application title when the game gave none
};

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
DialogResponder* dialogResponder();

} // namespace platform
