// The wine session the Windows benchmarks run in. tests/win32/wine-session.sh makes the prefix and
// starts its X server and its wineserver, as for the Windows tests; this adds the environment for
// wine's programs, keeps wine's desktop up from the first run to the last, and reads the CPU time
// of the two servers, which do work for every program.
#pragma once

#include "ChildProcess.h"
#include "StartupBenchmark.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

class WineSession {
public:
    // Throws when the session or wine's desktop cannot be started.
    WineSession(const std::string& sessionScript, const std::string& stateDir, const std::string& desktopKeeper);
    ~WineSession();
    WineSession(const WineSession&) = delete;
    WineSession& operator=(const WineSession&) = delete;

    const Environment& environment() const { return environment_; }
    // "wine PROGRAM ARGUMENTS...", as runChild wants it.
    Command command(const std::string& program, const std::vector<std::string>& arguments = {}) const;
    // For the tables: wine's version and the display.
    const std::string& label() const { return label_; }

    // CPU seconds the wineserver and the X server have used so far.
    double wineserverSeconds() const;
    double displaySeconds() const;

private:
    void startDesktopKeeper(const std::string& program);
    void stopDesktopKeeper();

    std::string script_;
    std::string state_;
    std::string wine_;
    Environment environment_;
    std::string label_;
    pid_t wineserver_ = -1;
    pid_t display_ = -1;
    pid_t keeper_ = -1;
    int keeperInput_ = -1;
};

} // namespace bench
