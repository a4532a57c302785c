/*
 * Builds the ordered list of font names on the first call and returns a reference to that one
 * static vector.
 */
#include "FontFamilies.h"

namespace platform {

const std::vector<std::string>& japaneseFontFamilies()
{
    static const std::vector<std::string> families = {
        "ＭＳ Ｐゴシック", "MS PGothic",       "Yu Gothic UI",       "Meiryo UI",
        "MS UI Gothic",     "IPAPGothic",       "IPAGothic",          "Noto Sans CJK JP",
        "Source Han Sans JP", "Hiragino Sans",
    };
    return families;
}

} // namespace platform
