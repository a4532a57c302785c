// What the Win32 backend's tests share: the game shown and painted, pixels read back from the
// screen, rectangles and texts read from the real windows, and the pictures' source maps.
#pragma once

#include "Form1.h"
#include "Win32Native.h"
#include "Win32Support.h"

#include <windows.h>

#include <oleacc.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wintest {

// The game window shown, in front and painted, as the player first sees it.
struct ShownGame {
    ShownGame();
    Form1 game;
};

// Lets the message loop paint what is waiting.
void settle(int milliseconds = 100);

std::string textOf(HWND window);
std::wstring classOf(HWND window);

// What a screen reader gets from the system for a window's client area: the object, and its
// children by their child ids (CHILDID_SELF: the object itself).
class ScreenReader {
public:
    explicit ScreenReader(HWND window);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    bool found() const { return object_ != nullptr; }
    IAccessible* object() const { return object_; }
    std::string name(long child = CHILDID_SELF) const;
    std::string description(long child = CHILDID_SELF) const;
    long role(long child = CHILDID_SELF) const;
    long state(long child = CHILDID_SELF) const;
    // On the screen; empty when the object gives none.
    RECT location(long child = CHILDID_SELF) const;
    long childCount() const;

private:
    std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), long child) const;
    long number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), long child) const;

    IAccessible* object_ = nullptr;
};

VARIANT childVariant(long child);

// A control with a window of its own is read through that window's object; one its form draws,
// through the form's object and the control's child id there.
struct HeardControl {
    std::string name;
    std::string description;
    long role;
    long state;
};
HeardControl heardOf(const platform::Control& control);
// The control's child id in its form's client object; CHILDID_SELF for a control with a window.
long childIdOf(const platform::Control& control);
HWND formWindowOf(const platform::Control& control);

// A window's rectangle in its parent's client coordinates; a top-level window's on the screen.
RECT placeOf(HWND window);
// A control's rectangle in its form's client area: its window's, or the place a screen reader is
// told for a control its form draws.
RECT placeOf(const platform::Control& control);
// A top-level window's client area on the screen.
RECT clientOnScreen(HWND window);

bool operator==(const RECT& a, const RECT& b);
std::string describe(const RECT& rect);

// Pixels as 0xRRGGBB, row by row from the top left.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;

    std::uint32_t at(int x, int y) const { return rgb[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// What the window shows now of its client area, children and all: the pixels the system keeps
// for it on the screen, whatever other windows lie over it.
Pixels screenPixels(HWND window);
// What the window paints of its client area when asked to print it (WM_PRINTCLIENT).
Pixels printedPixels(HWND window);

std::uint32_t rgbOf(COLORREF colour);

// A picture's source map in resources/pixmaps: the colour of each pixel, or Transparent.
constexpr std::uint32_t Transparent = 0xFF000000;
Pixels pixelMap(const std::string& name);

// The path of a file in the source tree.
std::string sourcePath(const std::string& relative);

// A program beside the test's own executable, run as a process of its own; ended by force if it
// still runs when the probe goes.
class Probe {
public:
    explicit Probe(const std::wstring& program, const std::wstring& arguments = {});
    ~Probe();
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    bool started() const { return process_.hProcess != nullptr; }
    DWORD id() const { return process_.dwProcessId; }
    // True once it has ended, within the time given.
    bool waitForEnd(DWORD milliseconds);
    DWORD exitCode() const;

private:
    PROCESS_INFORMATION process_{};
};

// The visible top-level windows of a process, of the given class if one is named.
std::vector<HWND> windowsOfProcess(DWORD process, const wchar_t* className = nullptr);

} // namespace wintest
