/*
 * Spawns the built intercity program with an edited copy of this process's environment, then lets
 * a test signal it and collect its exit code. A positive pid_ means a child not yet reaped. Wait
 * sets it back to -1, after which Signal and the destructor do nothing and another Wait returns
 * -1.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/BuildPaths.h"

extern char** environ;

namespace ic::test {

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Entries named in the changes are left out of the copy, and those with a value are then appended.
// Changing LANG to "C" and HOME to no value gives one LANG=C and no HOME.
std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('=')))) result.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value) result.push_back(name + "=" + *value);
    }
    return result;
}

GameProcess::GameProcess(std::vector<std::string> args, const EnvironmentChanges& environment) {
    args.insert(args.begin(), BuiltProgram("intercity").string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Must live until the spawn, since envp points into these strings.
    std::vector<std::string> variables = ChangedEnvironment(environment);
    std::vector<char*> envp;
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        // SIGKILL cannot be caught, so the Wait after it does not depend on the game's
        // cooperation.
        kill(pid_, SIGKILL);
        Wait();
    }
}

int GameProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void GameProcess::Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
}

}  // namespace ic::test
