// The application object: sets up fonts, translations and the title, then runs the event loop.
#pragma once

#include <memory>

class QApplication;
class QLocale;

namespace platform {

// What every process of the game needs before its first window: the program itself and the tests.
void configureApplication();

// Qt's own dialogs (Yes, No, the colour chooser) speak the user's language, as the desktop's do;
// the game's texts stay as they are. False when Qt has no translation for the locale.
bool loadQtTranslations(const QLocale& locale);

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

    // Runs the event loop until the program ends; returns the exit code.
    int run();

private:
    std::unique_ptr<QApplication> app_;
};

} // namespace platform
