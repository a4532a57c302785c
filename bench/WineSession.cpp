#include "WineSession.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr double NanosecondsPerSecond = 1e9;
const char* const ReadyLine = "ready";

std::string firstLineOf(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// The wineserver of a prefix works in a folder named after the prefix's device and inode.
pid_t wineserverOf(const std::string& prefix)
{
    struct stat info {};
    if (stat(prefix.c_str(), &info) != 0)
        return -1;
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "/server-%llx-%llx", (unsigned long long)info.st_dev,
                  (unsigned long long)info.st_ino);
    const std::string wanted = suffix;
    DIR* processes = opendir("/proc");
    pid_t found = -1;
    while (dirent* entry = processes ? readdir(processes) : nullptr) {
        const std::string link = std::string("/proc/") + entry->d_name + "/cwd";
        char target[PATH_MAX];
        const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
        if (length > 0 && std::string(target, std::size_t(length)).ends_with(wanted)) {
            found = pid_t(std::atoi(entry->d_name));
            break;
        }
    }
    if (processes)
        closedir(processes);
    return found;
}

// Time on the CPU, to the nanosecond, of a single-threaded process.
double cpuSecondsOf(pid_t pid)
{
    if (pid <= 0)
        return 0;
    std::ifstream file("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = 0;
    file >> nanoseconds;
    return nanoseconds / NanosecondsPerSecond;
}

// Windows programs end their lines with CR LF.
std::string readLine(int fd)
{
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        if (c != '\r')
            line += c;
    return line;
}

} // namespace

WineSession::WineSession(const std::string& sessionScript, const std::string& stateDir,
                         const std::string& desktopKeeper)
    : script_(sessionScript), state_(stateDir), wine_(programOnPath("wine"))
{
    const ChildRun start = runChild("/bin/bash", {script_, "start", state_}, environmentWith({}), Output::CaptureWithErrors);
    if (start.exitCode != 0)
        throw std::runtime_error("the wine session did not start:\n" + start.output);
    const std::string display = ":" + firstLineOf(state_ + "/display");
    const std::string prefix = state_ + "/prefix";
    environment_ = environmentWith({"DISPLAY=" + display});
    environment_.insert(environment_.end(), {"WINEPREFIX=" + prefix, "WINEARCH=win64", "WINEDEBUG=-all",
                                             "WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe=d"});
    const ChildRun version = runChild(wine_, {"--version"}, environment_, Output::Capture);
    label_ = version.output.substr(0, version.output.find('\n')) + " on Xvfb " + display;
    wineserver_ = wineserverOf(prefix);
    display_ = pid_t(std::atoi(firstLineOf(state_ + "/xvfb.pid").c_str()));
    startDesktopKeeper(desktopKeeper);
}

WineSession::~WineSession()
{
    stopDesktopKeeper();
    runChild("/bin/bash", {script_, "stop", state_}, environmentWith({}), Output::CaptureWithErrors);
}

Command WineSession::command(const std::string& program, const std::vector<std::string>& arguments) const
{
    Command words{wine_, program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

double WineSession::wineserverSeconds() const
{
    return cpuSecondsOf(wineserver_);
}

double WineSession::displaySeconds() const
{
    return cpuSecondsOf(display_);
}

// Its input is a pipe kept open until the end; its "ready" comes once wine's desktop is up. Wine's
// services, started by the first program of a session, inherit its output: that is why the keeper
// comes first, and why its output is read only up to that line.
void WineSession::startDesktopKeeper(const std::string& program)
{
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (int fd : {input[0], input[1], output[0], output[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> words = command(program);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment_;
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int failed = posix_spawn(&keeper_, wine_.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    keeperInput_ = input[1];
    const std::string said = failed ? std::string() : readLine(output[0]);
    close(output[0]);
    if (failed || said != ReadyLine)
        throw std::runtime_error("wine's desktop did not come up");
}

void WineSession::stopDesktopKeeper()
{
    if (keeperInput_ >= 0)
        close(keeperInput_);
    keeperInput_ = -1;
    int status = 0;
    while (keeper_ > 0 && waitpid(keeper_, &status, 0) < 0 && errno == EINTR) {
    }
    keeper_ = -1;
}

} // namespace bench
