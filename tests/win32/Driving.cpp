/*
 * Finds another process's windows and drives them with synthetic keyboard and mouse input. The
 * window search enumerates top-level windows through a callback that fills a search record on the
 * caller's stack. Every key and pointer action ends in one sending step, which queues its batch
 * and then sleeps, so calls are paced one after another. Input goes wherever the system's focus
 * and pointer are, so the target window must be in front before keys are sent.
 */
#include "Driving.h"

#include <vector>

namespace drive {
namespace {

// Slept after each batch, not each event: a click is three batches and so takes at least 120 ms.
constexpr DWORD InputGapMs = 40;
// Counts the terminator, so a text is cut to 255 characters and a longer caption never matches in
// a search.
constexpr int TextCapacity = 256;

// Borrows the caller's arguments; this holds because EnumWindows returns only after its last
// callback.
struct WindowSearch {
    const std::function<bool(DWORD)>* ofProcess;
    const std::wstring* caption;
    const wchar_t* className;
    HWND found;
};

// TRUE goes on to the next window; FALSE ends the enumeration, so the first match is kept.
BOOL CALLBACK lookAt(HWND candidate, LPARAM data)
{
    auto& wanted = *reinterpret_cast<WindowSearch*>(data);
    if (!IsWindowVisible(candidate) || textOf(candidate) != *wanted.caption)
        return TRUE;
    if (wanted.className && classOf(candidate) != wanted.className)
        return TRUE;
    DWORD process = 0;
    GetWindowThreadProcessId(candidate, &process);
    if (!(*wanted.ofProcess)(process))
        return TRUE;
    wanted.found = candidate;
    return FALSE;
}

// Input into the system's own queue, as the keyboard and the mouse give it.
void send(std::vector<INPUT> inputs)
{
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(InputGapMs);
}

INPUT keyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = WORD(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT mouseInput(POINT at, DWORD flags)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the primary screen: at width 1920, x 1919
    // gives 65535 and x 960 gives 32784.
    input.mi.dx = LONG(at.x * 65535 / (width - 1));
    input.mi.dy = LONG(at.y * 65535 / (height - 1));
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
    return input;
}

} // namespace

double nowMs()
{
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

bool waitFor(const std::function<bool()>& done, DWORD milliseconds, DWORD pollMs)
{
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    // The condition is tested before the deadline, so even a wait of 0 looks once.
    while (!done()) {
        if (GetTickCount64() > deadline)
            return false;
        Sleep(pollMs);
    }
    return true;
}

std::wstring textOf(HWND window)
{
    wchar_t text[TextCapacity] = {};
    GetWindowTextW(window, text, TextCapacity);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[TextCapacity] = {};
    GetClassNameW(window, name, TextCapacity);
    return name;
}

std::string utf8(const std::wstring& text)
{
    // The explicit length leaves the terminator out of the count; empty text gives size 0 and an
    // empty result.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), result.data(), size, nullptr, nullptr);
    return result;
}

HWND findWindow(const std::function<bool(DWORD)>& ofProcess, const std::wstring& caption, const wchar_t* className)
{
    WindowSearch search{&ofProcess, &caption, className, nullptr};
    EnumWindows(lookAt, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND findWindow(DWORD process, const std::wstring& caption, const wchar_t* className)
{
    return findWindow([process](DWORD owner) { return owner == process; }, caption, className);
}

POINT centreOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

RECT clientOnScreen(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    // The rectangle is mapped as two points, its top-left and bottom-right corners.
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

void press(WORD key)
{
    send({keyInput(key, false), keyInput(key, true)});
}

void pressWith(WORD modifier, WORD key)
{
    // One batch, so no other input falls between the modifier and the key.
    send({keyInput(modifier, false), keyInput(key, false), keyInput(key, true), keyInput(modifier, true)});
}

void pressTimes(WORD key, int times)
{
    for (int i = 0; i < times; ++i)
        press(key);
}

void moveTo(POINT onScreen)
{
    send({mouseInput(onScreen, 0)});
}

void clickAt(POINT onScreen)
{
    moveTo(onScreen);
    send({mouseInput(onScreen, MOUSEEVENTF_LEFTDOWN)});
    send({mouseInput(onScreen, MOUSEEVENTF_LEFTUP)});
}

void dragFromTo(POINT from, POINT to, int steps)
{
    moveTo(from);
    send({mouseInput(from, MOUSEEVENTF_LEFTDOWN)});
    // Multiplying before dividing makes the last step land exactly on the target: x 10 to 160 in
    // 10 steps gives 25, 40, up to 160.
    for (int i = 1; i <= steps; ++i)
        moveTo(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    send({mouseInput(to, MOUSEEVENTF_LEFTUP)});
}

} // namespace drive
