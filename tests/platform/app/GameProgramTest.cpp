/*
 * Starts the built intercity program as a child process and judges it from outside, by its exit
 * code, its log file and what it leaves in a temporary data folder. GameProcess owns the child
 * from spawn to reaping: Wait collects the exit code once, and the destructor kills a child nobody
 * waited for. The child's own output goes to /dev/null, so the tests read its messages from the
 * file given with --log-file.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/BuildPaths.h"
#include "support/TempDir.h"

extern char** environ;

namespace ic::test {
namespace {

// The built game program, started the way a player's shell would start it.
class GameProcess {
public:
    explicit GameProcess(std::vector<std::string> args) {
        args.insert(args.begin(), BuiltProgram("intercity").string());
        std::vector<char*> argv;
        // These pointers lead into the strings of args, so args must not change between here and
        // the spawn.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // After a failed spawn the pid has no defined value; -1 is what the other methods take as
        // no child.
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    // The exit code, or -1 when it did not exit normally.
    int Wait() {
        if (pid_ <= 0) return -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        // Once reaped, the number may be given to another process, so it is forgotten before
        // Signal or the destructor could use it.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool started() const { return pid_ > 0; }
    void Signal(int signal) {
        if (pid_ > 0) kill(pid_, signal);
    }
    ~GameProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            // Waiting after the kill reaps the child, so it does not stay behind as a zombie.
            Wait();
        }
    }

private:
    pid_t pid_ = -1;
};

// A file that cannot be opened reads as empty text, which lets a test poll for a log that does not
// exist yet.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Assets() { return BuiltAssets().string(); }

TEST(GameProgram, RunsTheFrameBudgetAndStopsCleanly) {
    TempDir data;
    const std::string log = data.File("game.log");
    GameProcess game({"--headless", "--frames", "30", "--data-dir", data.Path().string(), "--log-file", log,
                      "--assets", Assets(), "--seed", "7"});
    ASSERT_EQ(game.Wait(), 0);
    const std::string text = ReadFile(log);
    EXPECT_NE(text.find("Running headless"), std::string::npos);
    EXPECT_NE(text.find("Stopped cleanly"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "prefs.sqlite"));
}

// Expects 2 for a command line that cannot be understood, 1 when the assets folder or the scene is
// not there, and 0 for a good run or for help.
TEST(GameProgram, ExitCodesForBadStarts) {
    TempDir data;
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {{"--frames", "many"}, 2},
        {{"--no-such-option"}, 2},
        {{"--headless", "--frames", "3", "--assets", data.File("nowhere")}, 1},
        {{"--headless", "--frames", "3", "--assets", Assets(), "--scene", "Nowhere"}, 1},
        {{"--headless", "--frames", "3", "--assets", Assets(), "--scene", "extreme"}, 0},
        {{"--help"}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", data.Path().string()});
        GameProcess game(args);
        EXPECT_EQ(game.Wait(), c.exitCode) << ::testing::PrintToString(c.args);
    }
}

TEST(GameProgram, StopsCleanlyOnTerminate) {
    TempDir data;
    const std::string log = data.File("game.log");
    // There is no --frames here, so the signal is what should end the run.
    GameProcess game({"--headless", "--data-dir", data.Path().string(), "--log-file", log, "--assets", Assets()});
    ASSERT_TRUE(game.started());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The signal waits for this log line, because SIGTERM during start-up could kill the child
    // outright and Wait would then give -1. After 20 seconds it is sent regardless, and the checks
    // below decide.
    while (ReadFile(log).find("Running headless") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_NE(ReadFile(log).find("Stopped cleanly"), std::string::npos);
}

}  // namespace
}  // namespace ic::test
