#include "Application.h"

#include "Dialogs.h"
#include "Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {
bool loadQtTranslations(const QLocale& locale)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

// No display name: Qt would append it to every window title on X11.
void configureApplication()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("rotamo"));
    installFontSubstitutions();
    loadQtTranslations(QLocale());
}

Application::Application(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv))
{
    configureApplication();
}

Application::~Application() = default;

int Application::run()
{
    return app_->exec();
}

} // namespace platform
