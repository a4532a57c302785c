#include "PaintCounter.h"

#include <windows.h>

#include <cstdio>

namespace bench {
namespace {

constexpr int ClassNameCapacity = 128;

PaintCounter* counting = nullptr;
HHOOK hook = nullptr;

std::string classOf(HWND window)
{
    char name[ClassNameCapacity] = {};
    GetClassNameA(window, name, ClassNameCapacity);
    return name;
}

// Taken before the message is dispatched, while the window's update region is still there.
LRESULT CALLBACK messageHook(int code, WPARAM removal, LPARAM messageAddress)
{
    const auto* message = reinterpret_cast<const MSG*>(messageAddress);
    if (code == HC_ACTION && removal == PM_REMOVE && message->message == WM_PAINT && counting) {
        RECT update{};
        GetUpdateRect(message->hwnd, &update, FALSE);
        PaintCounter::Tally& tally = counting->tallies[classOf(message->hwnd)];
        ++tally.paints;
        tally.pixels += (long long)(update.right - update.left) * (update.bottom - update.top);
    }
    return CallNextHookEx(nullptr, code, removal, messageAddress);
}

void printRow(const char* name, const PaintCounter::Tally& tally, double ticks)
{
    std::printf("    %-24s %6ld paints %7.2f paints/tick %10.0f px/tick\n", name, tally.paints,
                ticks > 0 ? double(tally.paints) / ticks : 0.0, ticks > 0 ? double(tally.pixels) / ticks : 0.0);
}

} // namespace

PaintCounter::PaintCounter()
{
    counting = this;
    hook = SetWindowsHookExW(WH_GETMESSAGE, messageHook, nullptr, GetCurrentThreadId());
}

PaintCounter::~PaintCounter()
{
    UnhookWindowsHookEx(hook);
    counting = nullptr;
}

void PaintCounter::print(double ticks) const
{
    Tally all;
    for (const auto& [name, tally] : tallies) {
        printRow(name.c_str(), tally, ticks);
        all.paints += tally.paints;
        all.pixels += tally.pixels;
    }
    printRow("all", all, ticks);
}

} // namespace bench
