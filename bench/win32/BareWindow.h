// A plain Win32 window with the game's title, client size, menu bar, five push buttons and six labels
// at the game's pixel places in the game's fonts: what any window of this kind costs to start.
#pragma once

#include <windows.h>

#include <vector>

namespace bench {

struct ControlRow;

class BareWindow {
public:
    BareWindow();
    ~BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    void show();

private:
    void addControl(const wchar_t* className, DWORD style, const ControlRow& row);

    HWND window_ = nullptr;
    HBRUSH background_ = nullptr;
    std::vector<HFONT> fonts_;
};

} // namespace bench
