/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its log
 * file and what it leaves in the data folder. Each test has temporary folders of its own, so runs
 * do not meet unless a test wants them to. A game given no frame count runs until a signal ends
 * it, and such tests wait for a line in the log before they act.
 */
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "support/BuildPaths.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

std::string Assets() { return BuiltAssets().string(); }

TEST(GameProgram, RunsTheFrameBudgetAndStopsCleanly) {
    TempDir data;
    const std::string log = data.File("game.log");
    GameProcess game({"--headless", "--frames", "30", "--data-dir", data.Path().string(), "--log-file", log,
                      "--assets", Assets(), "--seed", "7"});
    ASSERT_EQ(game.Wait(), 0);
    // Read after Wait, when the game has ended and the log is complete.
    const std::string text = ReadTextFile(log);
    EXPECT_NE(text.find("Running headless"), std::string::npos);
    EXPECT_NE(text.find("Stopped cleanly"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "prefs.sqlite"));
}

TEST(GameProgram, ExitCodesForBadStarts) {
    TempDir data;
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // 2 means the command line was refused, 1 that the options were readable but the assets or the
    // scene could not be found, and 0 a normal end.
    const std::vector<Case> cases = {
        {{"--frames", "many"}, 2},
        {{"--no-such-option"}, 2},
        // Empty values and unwritable screenshots are refused before the first frame.
        {{"--headless", "--frames", "3", "--assets", Assets(), "--data-dir", ""}, 2},
        {{"--headless", "--frames", "3", "--assets", Assets(), "--screenshot", data.File("no/such/shot.png")}, 2},
        {{"--headless", "--frames", "3", "--assets", Assets(), "--screenshot", data.Path().string()}, 2},
        {{"--headless", "--frames", "3", "--assets", data.File("nowhere")}, 1},
        {{"--headless", "--frames", "3", "--assets", Assets(), "--scene", "Nowhere"}, 1},
        {{"--headless", "--frames", "3", "--assets", Assets(), "--scene", "extreme"}, 0},
        {{"--help"}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // Added last, so the case with an empty --data-dir passes the option twice: the empty
        // value must be refused even though a good one follows.
        args.insert(args.end(), {"--data-dir", data.Path().string()});
        GameProcess game(args);
        EXPECT_EQ(game.Wait(), c.exitCode) << ::testing::PrintToString(c.args);
    }
}

// Waits until the log file holds the text; false after 20 s.
bool WaitForLog(const std::string& log, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A log that does not exist yet reads as empty, so waiting may begin before the game has
    // created it.
    while (ReadTextFile(log).find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Two copies on one folder would each keep their own wallet and the last to save would win.
TEST(GameProgram, OneGamePerDataFolderAndTheLockDiesWithItsHolder) {
    TempDir data;
    // The logs live outside the shared data folder, so both copies can write theirs whoever holds
    // the lock.
    TempDir other;
    const std::string firstLog = other.File("first.log");
    const std::string secondLog = other.File("second.log");
    auto game = [&](const std::string& log, const std::vector<std::string>& more) {
        std::vector<std::string> args = {"--headless", "--data-dir", data.Path().string(), "--log-file", log,
                                         "--assets", Assets()};
        args.insert(args.end(), more.begin(), more.end());
        return std::make_unique<GameProcess>(args);
    };
    std::unique_ptr<GameProcess> first = game(firstLog, {});
    // Without this wait the two copies would race for the folder and either could be the one
    // refused.
    ASSERT_TRUE(WaitForLog(firstLog, "Running headless")) << ReadTextFile(firstLog);

    EXPECT_EQ(game(secondLog, {"--frames", "3"})->Wait(), 1);
    const std::string refused = ReadTextFile(secondLog);
    EXPECT_NE(refused.find("Another copy of the game"), std::string::npos) << refused;
    EXPECT_EQ(refused.find("Running headless"), std::string::npos) << refused;

    // SIGKILL cannot be caught, so no cleanup code of the game runs and the lock has to go with
    // the process.
    first->Signal(SIGKILL);
    // Waits for the process to be gone; sending the signal alone does not guarantee that before
    // the next start.
    first->Wait();
    EXPECT_EQ(game(secondLog, {"--frames", "3"})->Wait(), 0) << "the system let go of the dead game's lock";
}

TEST(GameProgram, StopsCleanlyOnTerminate) {
    TempDir data;
    const std::string log = data.File("game.log");
    GameProcess game({"--headless", "--data-dir", data.Path().string(), "--log-file", log, "--assets", Assets()});
    ASSERT_TRUE(game.started());
    // A signal sent before the game handles it would end the process by default, and Wait would
    // return -1 instead of 0.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadTextFile(log).find("Running headless") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_NE(ReadTextFile(log).find("Stopped cleanly"), std::string::npos);
}

}  // namespace
}  // namespace ic::test
