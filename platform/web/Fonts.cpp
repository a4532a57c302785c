#include "Fonts.h"

#include "FontFamilies.h"
#include "Page.h"

namespace platform {
namespace {

// A CSS font-family list; the generic family last, for a page on a system without any of them.
std::string familyList()
{
    std::string list;
    for (const std::string& family : japaneseFontFamilies())
        list += "\"" + family + "\", ";
    return list + "sans-serif";
}

} // namespace

void applyFont(int elementId, const FontSpec& font)
{
    static const std::string families = familyList();
    page::setFont(elementId, families.c_str(), font.points, font.bold, font.italic);
}

} // namespace platform
