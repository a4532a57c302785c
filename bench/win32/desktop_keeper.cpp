// Keeps wine's desktop up while the benchmarks run, as Windows' own desktop always is: wine ends
// its desktop process a second after the last program on it has gone, and would otherwise start
// it again inside every measured start-up. Holds a message-only window, says "ready" once the
// desktop is there, and leaves when its input closes.
#include <windows.h>

#include <cstdio>

namespace {

constexpr DWORD ReadChunk = 64;

} // namespace

int main()
{
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window || !GetDesktopWindow())
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    char buffer[ReadChunk];
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, ReadChunk, &got, nullptr) && got > 0) {
    }
    DestroyWindow(window);
    return 0;
}
