/*
 * Logs events through LocalAnalytics into a temporary folder and reads analytics.jsonl back, one
 * JSON object a line. The failure tests make the file impossible to write and count the warnings
 * in a LogCapture, which is set up before the analytics object so that no early warning is missed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/LocalAnalytics.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

// A line that is not complete JSON makes parse throw and fails the test; a file that cannot be
// opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

TEST(LocalAnalytics, AppendsOneObjectALineAcrossSessions) {
    TempDir data;
    // This temporary object is gone at the end of the statement, so the next session has to append
    // to an existing file.
    LocalAnalytics(data.Path()).LogEvent("play_offline");
    {
        LocalAnalytics later(data.Path());
        later.LogEvent("shop_buy", "price", 25000);
    }
    const auto events = ReadLines(data.Path() / "analytics.jsonl");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "play_offline");
    EXPECT_EQ(events[0]["parameters"], nlohmann::json::object());
    EXPECT_EQ(events[1]["name"], "shop_buy");
    EXPECT_EQ(events[1]["parameters"], (nlohmann::json{{"price", 25000}}));
    for (const auto& event : events) {
        EXPECT_TRUE(event["time"].is_number_integer());
        EXPECT_GT(event["time"].get<long long>(), 0);
    }
    // Two events may share a clock tick, so equal times pass.
    EXPECT_LE(events[0]["time"].get<long long>(), events[1]["time"].get<long long>());
}

TEST(LocalAnalytics, NamesNeedNoEscapingByTheCaller) {
    TempDir data;
    LocalAnalytics(data.Path()).LogEvent("a \"quoted\"\nname");
    // A raw newline in the file would split the object over two lines, and parse would throw here.
    const auto events = ReadLines(data.Path() / "analytics.jsonl");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "a \"quoted\"\nname");
}

TEST(LocalAnalytics, AFullDiskLosesTheEventsWithOneWarning) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device to write to";
    TempDir data;
    // Writes to /dev/full fail with "no space left", as on a full disk.
    std::filesystem::create_symlink("/dev/full", data.Path() / "analytics.jsonl");
    LogCapture log;
    LocalAnalytics analytics(data.Path());
    EXPECT_NO_THROW({
        analytics.LogEvent("play_day");
        analytics.LogEvent("play_night", "hour", 21);
    });
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(LocalAnalytics, AMissingFolderLosesTheEventsWithOneWarning) {
    TempDir data;
    LogCapture log;
    LocalAnalytics analytics(data.Path() / "gone");
    EXPECT_NO_THROW(analytics.LogEvent("play_day"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "gone"));
}

}  // namespace
}  // namespace ic::test
