/*
 * Starts an Xvfb server as a child process, learns its display number through a pipe and stops it
 * on destruction. If any step of the start fails, the constructor returns without setting a name.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace ic::test {
namespace {

// Applies to each byte waited for, not to the whole start.
constexpr int kStartTimeoutMs = 20000;
constexpr const char* kNoSessionBus = "unix:path=/nonexistent";

// Xvfb writes its display number and a newline once it accepts clients.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    char c = 0;
    pollfd waiting{fd, POLLIN, 0};
    while (poll(&waiting, 1, kStartTimeoutMs) == 1 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    // A timeout or a closed pipe before the newline gives an empty text, so a number cut short is
    // never used.
    return c == '\n' ? number : std::string();
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    const std::string writeFd = std::to_string(pipeFds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args = {"Xvfb", "-displayfd", writeFd, "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    // Points into the strings of args, which must stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, a server that dies early ends the read at once instead of
    // after the timeout.
    close(pipeFds[1]);
    if (pid_ > 0) {
        const std::string number = ReadDisplayNumber(pipeFds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    close(pipeFds[0]);
}

void VirtualDisplay::UseInThisProcess() const {
    setenv("DISPLAY", name_.c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Collects the ended child, which would otherwise stay as a zombie.
    waitpid(pid_, &status, 0);
}

}  // namespace ic::test
