// The application: set up before the first window, then the event loop until the program ends.
#pragma once

#include <memory>

namespace platform {

// The toolkit's own application object. Each backend defines it.
struct NativeApplication;

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the program ends; returns the exit code.
    int run();

private:
    std::unique_ptr<NativeApplication> native_;
};

// Lets the event loop run for the given time, timers, painting and all. Tests wait through this.
void processEventsFor(int milliseconds);

} // namespace platform
