#include "Fonts.h"

#include <QFont>

namespace platform {
namespace {

const QString GameFont = QStringLiteral("ＭＳ Ｐゴシック");
const QString GameFontLatinName = QStringLiteral("MS PGothic");

// Proportional Gothic first, as the game's font is proportional; then any common Japanese Gothic.
const QStringList StandIns = {
    QStringLiteral("IPAPGothic"),        QStringLiteral("IPAGothic"),
    QStringLiteral("Noto Sans CJK JP"),  QStringLiteral("Source Han Sans JP"),
    QStringLiteral("Hiragino Sans"),     QStringLiteral("Yu Gothic UI"),
    QStringLiteral("MS UI Gothic"),
};

} // namespace

QStringList japaneseFontFamilies()
{
    return QStringList{GameFont, GameFontLatinName} + StandIns;
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions(GameFont, QStringList{GameFontLatinName} + StandIns);
    QFont::insertSubstitutions(GameFontLatinName, StandIns);
}

} // namespace platform
