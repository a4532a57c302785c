// High contrast: label text over the system's colours takes the system's text colours while it is
// on, and only then; labels in colours of their own keep them. The system's colours are changed
// for the test and put back after it, and the windows are told as the system tells them.
#include "HighContrast.h"
#include "Win32TestSupport.h"

#include "Doctest.h"

#include <map>
#include <string>

namespace {

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Yellow = RGB(255, 255, 0);
constexpr COLORREF Navy = RGB(0, 0, 128);

// Wine refuses SPI_SETHIGHCONTRAST, so the backend is given the setting's answer instead.
bool highContrastAnswer = false;

class SystemColours {
public:
    SystemColours() : face_(GetSysColor(COLOR_BTNFACE)), text_(GetSysColor(COLOR_BTNTEXT))
    {
        platform::setHighContrastReader([] { return highContrastAnswer; });
    }
    ~SystemColours()
    {
        platform::setHighContrastReader(nullptr);
        set(face_, text_);
    }
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;

    static void set(COLORREF face, COLORREF text)
    {
        const int indices[2] = {COLOR_BTNFACE, COLOR_BTNTEXT};
        const COLORREF colours[2] = {face, text};
        SetSysColors(2, indices, colours);
    }

private:
    COLORREF face_;
    COLORREF text_;
};

// The system's side of a theme change: the colours, then the setting, each announced.
void switchTheme(HWND window, bool highContrast, COLORREF face, COLORREF text)
{
    SystemColours::set(face, text);
    SendMessageW(window, WM_SYSCOLORCHANGE, 0, 0);
    highContrastAnswer = highContrast;
    SendMessageW(window, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, reinterpret_cast<LPARAM>(L"HighContrast"));
    wintest::settle(100);
}

struct Painted {
    std::uint32_t background = 0;  // the bottom right corner's, which no caption reaches
    std::map<std::uint32_t, int> counts;
    int inColour(COLORREF colour) const
    {
        const auto found = counts.find(wintest::rgbOf(colour));
        return found == counts.end() ? 0 : found->second;
    }
};

Painted paintedLabel(const platform::Label& label)
{
    const wintest::Pixels pixels = wintest::screenPixels(platform::windowOf(label));
    Painted painted;
    for (std::uint32_t pixel : pixels.rgb)
        ++painted.counts[pixel];
    painted.background = pixels.at(pixels.width - 1, pixels.height - 1);
    return painted;
}

} // namespace

TEST_CASE("while high contrast is on, label text over the button face is in the system's button text")
{
    SystemColours restored;
    wintest::ShownGame shown;
    Form1& f = shown.game;
    HWND window = platform::windowOf(f);
    f.Label2.setCaption("ひだりななめOK　得点BET*3=9");
    f.Label2.setVisible(true);
    // A label with colours of its own keeps them.
    f.Label3.setCaption("大吉");
    f.Label3.setBackColor(0x00C0FFFF);
    f.Label3.setForeColor(0x000000C8);
    f.Label3.setVisible(true);

    struct Theme {
        const char* name;
        bool highContrast;
        COLORREF face;
        COLORREF text;
        COLORREF label2;  // the result's text
        COLORREF label1;  // the prompt's, in the system's button text throughout
    } themes[] = {
        {"colours changed, no high contrast: Label2 stays black", false, Navy, White, Black, White},
        {"high contrast, yellow on black", true, Black, Yellow, Yellow, Yellow},
        {"high contrast, the colours changed again", true, Black, White, White, White},
        {"high contrast off again", false, Black, White, Black, White},
    };
    for (const Theme& theme : themes) {
        const std::string name = theme.name;
        CAPTURE(name);
        switchTheme(window, theme.highContrast, theme.face, theme.text);
        for (const auto& [label, colour] : {std::pair{&f.Label2, theme.label2}, std::pair{&f.Label1, theme.label1}}) {
            const Painted painted = paintedLabel(*label);
            CHECK(painted.background == wintest::rgbOf(theme.face));
            CHECK(painted.inColour(colour) >= 20);
        }
        const Painted own = paintedLabel(f.Label3);
        CHECK(own.background == 0xFFFFC0);
        CHECK(own.inColour(RGB(200, 0, 0)) >= 20);
    }
}
