// The application object: sets up fonts, translations and the title, then runs the event loop.
#pragma once

#include <memory>

class QApplication;

namespace platform {

// What every process of the game needs before its first window: the program itself and the tests.
void configureApplication();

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
