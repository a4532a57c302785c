#include "VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {
namespace {

// Deep colour like a desktop's, large enough for the game's window at its screen place.
const char* const ScreenGeometry = "1280x1024x24";

// Xvfb writes the display number it chose, then a newline, once it accepts clients.
std::string readDisplayNumber(int fd)
{
    std::string number;
    char c = 0;
    for (;;) {
        const ssize_t got = read(fd, &c, 1);
        if (got == 1) {
            if (c == '\n')
                return number;
            number += c;
        } else if (got == 0 || errno != EINTR) {
            return number;
        }
    }
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const std::string writeFd = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", writeFd, "-nolisten", "tcp", "-screen", "0", ScreenGeometry};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed) {
        close(fds[0]);
        throw std::runtime_error("cannot start Xvfb");
    }
    const std::string number = readDisplayNumber(fds[0]);
    close(fds[0]);
    if (number.empty()) {
        stop();
        throw std::runtime_error("Xvfb did not report a display");
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    stop();
}

void VirtualDisplay::stop()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

} // namespace bench
