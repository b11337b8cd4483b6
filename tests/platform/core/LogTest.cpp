#include "platform/core/Log.h"

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace ic {

TEST(Log, CaptureSeesMessagesWithTheirLevel) {
    LogCapture capture;
    Log::Info("plain line");
    Log::Warning("Spawn point tidak ditemukan.");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Spawn point tidak ditemukan."));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "plain line"));
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
}

// A log read after a crash must say when each line happened: seconds since
// start on every line, and the date they count from on the run's first line.
TEST(Log, FileLinesCarryTheTimeSinceStartAndTheRunBeginsWithTheDate) {
    const test::TempDir folder;
    const std::string path = folder.File("game.log");
    ASSERT_TRUE(Log::SetFile(path));
    Log::Info("first");
    Log::Error("second");
    ASSERT_TRUE(Log::SetFile(""));

    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    const std::regex dated(R"( *\d+\.\d{3} \[info\] Log started on \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} [+-]\d{4})");
    EXPECT_TRUE(std::regex_match(lines[0], dated)) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"( *\d+\.\d{3} \[info\] first)"))) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"( *\d+\.\d{3} \[error\] second)"))) << lines[2];
}

}  // namespace ic
