// Driving a program from outside its process, as the system and a person do: its windows found by
// caption, waits on what it shows, keys and clicks through the system's own input queue, and a
// clock to measure by. Shared by the tests and probes that run the game as a process of its own;
// it needs nothing of the game.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace drive {

// The performance counter in milliseconds: for measuring what took how long, never for waiting.
double nowMs();

// Looks every pollMs until done() holds; false if it still does not after `milliseconds`.
bool waitFor(const std::function<bool()>& done, DWORD milliseconds, DWORD pollMs = 20);

std::wstring textOf(HWND window);
std::wstring classOf(HWND window);
std::string utf8(const std::wstring& text);

// The first visible top-level window with this caption, of this class if one is named, whose
// process passes ofProcess (given the process id); null where none does.
HWND findWindow(const std::function<bool(DWORD)>& ofProcess, const std::wstring& caption,
                const wchar_t* className = nullptr);
HWND findWindow(DWORD process, const std::wstring& caption, const wchar_t* className = nullptr);

POINT centreOf(HWND window);
RECT clientOnScreen(HWND window);

// Keys and the mouse as the hardware gives them, each followed by a short gap for the program.
void press(WORD key);
void pressWith(WORD modifier, WORD key);
void pressTimes(WORD key, int times);
void moveTo(POINT onScreen);
void clickAt(POINT onScreen);
// The button held down all the way, in small steps, as a hand drags.
void dragFromTo(POINT from, POINT to, int steps);

} // namespace drive
