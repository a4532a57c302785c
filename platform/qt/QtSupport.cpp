#include "QtSupport.h"

#include "Fonts.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

// rcc's registration of the embedded pictures, a function of the global namespace.
static void registerEmbeddedPictures()
{
    Q_INIT_RESOURCE(embedded_pictures);
}

namespace platform {

QColor toQt(Colour colour)
{
    const QPalette palette = QGuiApplication::palette();
    switch (colour) {
    case SystemWindowText:
        return palette.color(QPalette::WindowText);
    case SystemButtonFace:
        return palette.color(QPalette::Button);
    case SystemButtonText:
        return palette.color(QPalette::ButtonText);
    default:
        return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    }
}

Colour fromQt(const QColor& colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, toQt(colour));
    widget->setPalette(palette);
}

QFont japaneseFont(const FontSpec& wanted)
{
    QFont font;
    font.setFamilies(japaneseFontFamilyList());
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

QString resourcePath(const std::string& resourceName)
{
    // Named here, the registration is linked from the layer's library into every executable.
    static const bool registered = (registerEmbeddedPictures(), true);
    (void)registered;
    return QStringLiteral(":/resources/") + toQt(resourceName);
}

} // namespace platform
