#include "HighContrast.h"

#include "Win32Support.h"

#include <windows.h>

#include <optional>

namespace platform {
namespace {

bool systemHighContrast()
{
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON);
}

HighContrastReader reader = nullptr;
std::optional<bool> lastRead;

// The system's backgrounds that come with a text colour of their own.
std::optional<int> textColourIndexOver(int backgroundIndex)
{
    switch (backgroundIndex) {
    case COLOR_BTNFACE: return COLOR_BTNTEXT;
    case COLOR_WINDOW: return COLOR_WINDOWTEXT;
    case COLOR_MENU: return COLOR_MENUTEXT;
    case COLOR_HIGHLIGHT: return COLOR_HIGHLIGHTTEXT;
    case COLOR_INFOBK: return COLOR_INFOTEXT;
    case COLOR_ACTIVECAPTION: return COLOR_CAPTIONTEXT;
    case COLOR_INACTIVECAPTION: return COLOR_INACTIVECAPTIONTEXT;
    default: return std::nullopt;
    }
}

} // namespace

bool highContrastOn()
{
    if (!lastRead)
        readHighContrast();
    return *lastRead;
}

void readHighContrast()
{
    lastRead = reader ? reader() : systemHighContrast();
}

void setHighContrastReader(HighContrastReader newReader)
{
    reader = newReader;
    lastRead.reset();
}

Colour labelTextColour(Colour own, Colour background)
{
    if (!isSystemColour(background) || !highContrastOn())
        return own;
    const std::optional<int> text = textColourIndexOver(systemColourIndex(background));
    return text ? systemColour(*text) : own;
}

} // namespace platform
