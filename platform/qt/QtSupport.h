// Translations between the layer's plain types and Qt's; used inside the Qt backend only.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Units.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <string>

class QWidget;

namespace platform {

inline QString toQt(const std::string& text)
{
    return QString::fromStdString(text);
}

inline std::string fromQt(const QString& text)
{
    return text.toStdString();
}

inline QRect toPixels(const TwipsRect& place)
{
    return QRect(twipsToPixels(place.left), twipsToPixels(place.top), twipsToPixels(place.width),
                 twipsToPixels(place.height));
}

// Resolves system colours against the application palette.
QColor toQt(Colour colour);
Colour fromQt(const QColor& colour);

// Sets one colour of a widget's own palette; its other colours stay inherited.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, Colour colour);

// The game's Japanese Gothic font in the given size and style.
QFont japaneseFont(const FontSpec& wanted);

// Where the program's embedded pictures and icons are in Qt's resource system.
QString resourcePath(const std::string& resourceName);

} // namespace platform
