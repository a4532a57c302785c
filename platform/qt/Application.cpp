#include "Application.h"

#include "Backend.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "QtApplication.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

namespace platform {

struct NativeApplication {
    QApplication app;
};

namespace {

// Qt's colour chooser keeps its custom colours in a settings file that every Qt program shares.
// The game keeps them for the run only: settings lead into a folder that can never exist, so
// nothing is read from there and every write fails before it touches the disk.
void keepQtSettingsOffTheDisk()
{
    const QString nowhere = QStringLiteral("/dev/null/no-settings");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, nowhere);
}

} // namespace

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
    keepQtSettingsOffTheDisk();
    installFontSubstitutions();
    loadQtTranslations(QLocale());
}

Application::Application(int& argc, char** argv) : native_(new NativeApplication{QApplication(argc, argv)})
{
    configureApplication();
}

Application::~Application() = default;

int Application::run()
{
    return native_->app.exec();
}

void processEventsFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(deadline.remainingTime()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (!deadline.hasExpired());
}

namespace backend {

void endAtOnce()
{
    // Hide every window now: the event loop may still hand out what it already holds, but
    // nothing of the game runs any more, and the user sees the program gone at once.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace backend
} // namespace platform
