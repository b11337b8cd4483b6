#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ic::test {

// Variables to set (or, with no value, remove) in a child's environment.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// The built game program, started the way a player's shell would start it,
// its output thrown away. Killed if still running when this goes.
class GameProcess {
public:
    explicit GameProcess(std::vector<std::string> args, const EnvironmentChanges& environment = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The exit code, or -1 when it did not exit normally.
    int Wait();
    bool started() const { return pid_ > 0; }
    void Signal(int signal);

private:
    pid_t pid_ = -1;
};

// A whole file (the game's log); empty when it cannot be read.
std::string ReadTextFile(const std::string& path);

// This process's environment with the changes made, as "NAME=value" texts.
std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes);

}  // namespace ic::test
