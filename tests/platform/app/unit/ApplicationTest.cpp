/*
 * Checks small services around the game: which web addresses may be opened, the build's identifier
 * and version, the machine's memory, screenshot names and the frame rate a new engine starts with.
 * The tests need no window and do not depend on each other.
 */
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/ScreenshotName.h"
#include "platform/app/SystemInfo.h"
#include "platform/app/WebAddress.h"
#include "platform/core/Log.h"
#include "support/HubResetCheck.h"

namespace ic::test {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com", true},
        {"http://example.com/page?a=1&b=2#top", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"http://127.0.0.1:8080/x", true},
        {"", false},
        {"   ", false},
        {"example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"https://example.com/\x7f", false},
        {"-https://example.com", false},
    };
    // The address is quoted in the message so that blank and empty ones can be told apart.
    for (const auto& [url, accepted] : cases) EXPECT_EQ(IsWebAddress(url), accepted) << '"' << url << '"';
}

TEST(Application, RefusesAddressesThatAreNotWebPages) {
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("  "));
    // One warning for each refused address, so a refusal is never silent.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(Application, IdentityOfTheBuild) {
    EXPECT_EQ(Application::identifier(), "com.intercity.game");
    const std::string version = Application::version();
    EXPECT_FALSE(version.empty());
    // Finds the first character that is neither a digit nor a dot; npos means there is none.
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
}

TEST(SystemInfo, MemorySizeIsTheMachinesInMegabytes) {
    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    long long kilobytes = 0;
    meminfo >> label >> kilobytes;
    ASSERT_EQ(label, "MemTotal:");
    // The file counts in kilobytes and the division drops the remainder, so a result rounded the
    // other way may differ by 1.
    EXPECT_NEAR(SystemInfo::systemMemorySize(), kilobytes / 1024, 1);
}

TEST(ScreenshotName, StampsTheLocalTime) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so month 2 is March and comes out as 03.
    time.tm_year = 2026 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 4;
    time.tm_hour = 5;
    time.tm_min = 6;
    time.tm_sec = 7;
    EXPECT_EQ(ScreenshotName(time), "Screenshot-20260304-050607.png");
    time.tm_hour = 23;
    time.tm_min = 59;
    time.tm_sec = 59;
    EXPECT_EQ(ScreenshotName(time), "Screenshot-20260304-235959.png");
}

TEST(Application, EveryEngineStartsUnpaced) {
    // Each case has a name, a step that changes the setting and a check that it is back at its
    // default, here -1.
    const HubCase hubs[] = {
        {"Application", [] { Application::SetTargetFrameRate(30); },
         [] { return Application::targetFrameRate() == -1; }},
    };
    ExpectEnginesResetHubs(hubs);
}

}  // namespace
}  // namespace ic::test
