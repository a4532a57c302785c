// The system's message box and colour chooser, owned by the window that asks.
#include "Backend.h"
#include "Form.h"
#include "MessageLoop.h"
#include "Win32Native.h"
#include "Win32Support.h"

#include <commdlg.h>

namespace platform {
namespace {

// The chooser's sixteen custom colours, for this run only: nothing is written anywhere.
COLORREF customColours[16] = {};

constexpr COLORREF White = RGB(255, 255, 255);

int answerOf(int pressed)
{
    switch (pressed) {
    case IDYES:
        return AnswerYes;
    case IDNO:
        return AnswerNo;
    default:
        return AnswerOk;
    }
}

} // namespace

namespace backend {

// No icon, the first button the default. A Yes/No box has no Cancel, so Esc does nothing and its
// close box is disabled: the system's own box does that already.
int showMessageBox(const MessageBoxRequest& request)
{
    const UINT buttons = request.buttons == ButtonsYesNo ? MB_YESNO : MB_OK;
    ModalBeat beat;
    const int pressed = MessageBoxW(windowOf(*request.owner), toWide(request.prompt).c_str(),
                                    toWide(request.title).c_str(), buttons | MB_DEFBUTTON1 | MB_APPLMODAL);
    return answerOf(pressed);
}

std::optional<Colour> showColourChooser(const Form& owner, Colour initial)
{
    static bool customColoursFilled = false;
    if (!customColoursFilled) {
        for (COLORREF& colour : customColours)
            colour = White;
        customColoursFilled = true;
    }
    CHOOSECOLORW chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = windowOf(owner);
    chooser.rgbResult = toColorRef(initial);
    chooser.lpCustColors = customColours;
    chooser.Flags = CC_RGBINIT;
    ModalBeat beat;
    if (!ChooseColorW(&chooser))
        return std::nullopt;
    return Colour(chooser.rgbResult);
}

} // namespace backend
} // namespace platform
