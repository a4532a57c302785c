#include "Fonts.h"

#include "FontFamilies.h"

#include <QFont>

namespace platform {

QStringList japaneseFontFamilyList()
{
    QStringList families;
    for (const std::string& family : japaneseFontFamilies())
        families << QString::fromStdString(family);
    return families;
}

void installFontSubstitutions()
{
    const QStringList families = japaneseFontFamilyList();
    QFont::insertSubstitutions(families[0], families.mid(1));
    QFont::insertSubstitutions(families[1], families.mid(2));
}

} // namespace platform
