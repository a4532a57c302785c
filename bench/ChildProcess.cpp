#include "ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <climits>
#include <ctime>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

constexpr double KibPerMib = 1024.0;
constexpr double MillisecondsPerSecond = 1e3;
constexpr double MicrosecondsPerSecond = 1e6;
constexpr double NanosecondsPerMillisecond = 1e6;
constexpr std::size_t ReadChunk = 4096;

const char* const DisplayVariables[] = {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="};

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * MillisecondsPerSecond + double(now.tv_nsec) / NanosecondsPerMillisecond;
}

double seconds(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / MicrosecondsPerSecond;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string readToEnd(int fd)
{
    std::string text;
    char buffer[ReadChunk];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, std::size_t(got));
        else if (got == 0 || errno != EINTR)
            return text;
    }
}

} // namespace

Environment environmentWith(const std::vector<std::string>& displaySettings)
{
    Environment result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        bool display = false;
        for (const char* prefix : DisplayVariables)
            display = display || text.rfind(prefix, 0) == 0;
        if (!display)
            result.push_back(text);
    }
    result.insert(result.end(), displaySettings.begin(), displaySettings.end());
    return result;
}

ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments,
                  const Environment& environment, Output output)
{
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environment;
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const bool captureOutput = output != Output::Inherit;
    if (captureOutput) {
        if (pipe(pipeFds) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        if (output == Output::CaptureWithErrors)
            posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    }

    ChildRun run;
    const double start = monotonicMs();
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, pointersTo(argv).data(),
                                   pointersTo(envp).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start " + program);
    if (captureOutput) {
        close(pipeFds[1]);
        run.output = readToEnd(pipeFds[0]);
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.wallMs = monotonicMs() - start;
    run.peakRssMiB = double(usage.ru_maxrss) / KibPerMib;  // Linux reports kibibytes
    run.userSeconds = seconds(usage.ru_utime);
    run.systemSeconds = seconds(usage.ru_stime);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string siblingProgram(const std::string& name)
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        throw std::runtime_error("cannot find this program's folder");
    const std::string self(path, std::size_t(length));
    return self.substr(0, self.rfind('/') + 1) + name;
}

std::string programOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return name;
}

} // namespace bench
