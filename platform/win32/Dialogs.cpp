// The system's message box and colour chooser, owned by the window that asks.
#include "Backend.h"
#include "DrawnControls.h"
#include "Form.h"
#include "MessageLoop.h"
#include "ProgramEnd.h"
#include "SystemLibraries.h"
#include "Win32Native.h"
#include "Win32Support.h"

#include <commctrl.h>
#include <commdlg.h>

namespace platform {
namespace {

// The chooser's sixteen custom colours, for this run only: nothing is written anywhere.
COLORREF customColours[16] = {};

constexpr COLORREF White = RGB(255, 255, 255);

// Only the buttons a box has are its answers. Anything else means it was cut short: the program
// ended while it was up, or the session did, and its loop met WM_QUIT; wine's box then returns OK
// whichever buttons it had.
int answerOf(int pressed, int buttons)
{
    if (programHasEnded())
        return answerOfBoxCutShort(buttons);
    if (buttons == ButtonsYesNo && pressed == IDYES)
        return AnswerYes;
    if (buttons == ButtonsYesNo && pressed == IDNO)
        return AnswerNo;
    return answerOfBoxCutShort(buttons);
}

constexpr UINT_PTR AnswerOnlyByButtonsId = 1;
// The low four bits of a system command are the system's own.
constexpr WPARAM SystemCommandMask = 0xFFF0;

// A Yes/No box has no Cancel: Esc, Alt+F4 and the close box must do nothing. Windows' own box
// ignores them and greys its close box; wine's would answer Cancel, so the box is told so itself.
LRESULT CALLBACK answerOnlyByButtons(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    const bool cancel = (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) || message == WM_CLOSE ||
                        (message == WM_SYSCOMMAND && (wParam & SystemCommandMask) == SC_CLOSE);
    if (cancel)
        return 0;
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(box, answerOnlyByButtons, AnswerOnlyByButtonsId);
    return DefSubclassProc(box, message, wParam, lParam);
}

// Catches the box as the system activates it: every dialog of this thread while the hook lives,
// which is only the one box, since the hook is set just around it.
LRESULT CALLBACK catchTheBox(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        auto box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        if (std::wstring(className) == L"#32770") {
            SetWindowSubclass(box, answerOnlyByButtons, AnswerOnlyByButtonsId, 0);
            EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class BoxWithoutCancel {
public:
    BoxWithoutCancel() : hook_(SetWindowsHookExW(WH_CBT, catchTheBox, nullptr, GetCurrentThreadId())) {}
    ~BoxWithoutCancel()
    {
        if (hook_)
            UnhookWindowsHookEx(hook_);
    }
    BoxWithoutCancel(const BoxWithoutCancel&) = delete;
    BoxWithoutCancel& operator=(const BoxWithoutCancel&) = delete;

private:
    HHOOK hook_;
};

// What the handler changed before it asked goes on the screen first: the box's loop waits
// without ours. So for the chooser below.
int showBox(const MessageBoxRequest& request, UINT buttons)
{
    ModalBeat beat;
    drawChangedControls();
    return MessageBoxW(windowOf(*request.owner), toWide(request.prompt).c_str(), toWide(request.title).c_str(),
                       buttons | MB_DEFBUTTON1 | MB_APPLMODAL);
}

} // namespace

namespace backend {

// No icon, the first button the default. A Yes/No box has no Cancel, so its close box is disabled
// and it is answered by its buttons only.
int showMessageBox(const MessageBoxRequest& request)
{
    if (!request.asksYesOrNo())
        return answerOf(showBox(request, MB_OK), request.buttons);
    BoxWithoutCancel onlyButtons;
    return answerOf(showBox(request, MB_YESNO), request.buttons);
}

// comdlg32 is loaded the first time the chooser opens. Without it the chooser answers as Cancel
// does, and the colour stays.
std::optional<Colour> showColourChooser(const Form& owner, Colour initial)
{
    static const auto chooseColour = systemFunction<decltype(&ChooseColorW)>(L"comdlg32.dll", "ChooseColorW");
    if (!chooseColour)
        return std::nullopt;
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
    drawChangedControls();
    if (!chooseColour(&chooser))
        return std::nullopt;
    return Colour(chooser.rgbResult);
}

} // namespace backend
} // namespace platform
