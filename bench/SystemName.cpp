#include "SystemName.h"

#include <QGuiApplication>

namespace bench {

std::string systemName()
{
    return "platform " + QGuiApplication::platformName().toStdString();
}

} // namespace bench
