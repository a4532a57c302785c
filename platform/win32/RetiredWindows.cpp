#include "RetiredWindows.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct RetiredWindow {
    const NativeForm* form;
    HWND window;
};

std::vector<RetiredWindow>& retiredWindows()
{
    static std::vector<RetiredWindow> retired;
    return retired;
}

} // namespace

// The control's font goes with it: the window no longer points at it, should it paint once more.
void retireWindow(NativeForm& form, HWND window)
{
    SendMessageW(window, WM_SETFONT, 0, FALSE);
    retiredWindows().push_back({&form, window});
}

void forgetRetiredWindows(const NativeForm& form)
{
    std::vector<RetiredWindow>& retired = retiredWindows();
    retired.erase(std::remove_if(retired.begin(), retired.end(),
                                 [&](const RetiredWindow& entry) { return entry.form == &form; }),
                  retired.end());
}

void destroyRetiredWindows()
{
    std::vector<RetiredWindow> retired;
    retired.swap(retiredWindows());
    for (const RetiredWindow& entry : retired)
        DestroyWindow(entry.window);
}

} // namespace platform
