// A private Xvfb server on a display number it picks itself; stopped when this object goes.
#pragma once

#include <string>
#include <sys/types.h>

namespace bench {

class VirtualDisplay {
public:
    VirtualDisplay();  // throws when the server cannot be started
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // As DISPLAY wants it, e.g. ":3".
    const std::string& name() const { return name_; }

private:
    void stop();

    pid_t pid_ = -1;
    std::string name_;
};

} // namespace bench
