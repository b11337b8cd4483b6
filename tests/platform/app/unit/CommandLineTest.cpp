/*
 * Tests the two stages of reading the command line. Parse looks at the arguments alone and, on
 * failure, returns nothing and fills in the error; CheckPaths then looks at the disk.
 */
#include "platform/app/CommandLine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace ic::test {
namespace {

// An empty folder would quietly mean the current one.
TEST(CommandLine, EveryOptionRefusesAnEmptyValue) {
    for (const char* option : {"--data-dir", "--assets", "--log-file", "--screenshot", "--scene"}) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse({option, ""}, error)) << option;
        EXPECT_EQ(error, std::string(option) + " needs a value, not an empty one");
    }
}

TEST(CommandLine, TheScreenshotMustGoIntoAWritableFolder) {
    TempDir data;
    struct Case {
        std::string screenshot;
        bool accepted;
        const char* reason;
    };
    // A bare file name has no folder part and is accepted as it stands; the last case names a
    // folder that exists, where a file is wanted.
    const std::vector<Case> cases = {
        {data.File("shot.png"), true, ""},
        {"shot.png", true, ""},
        {data.File("missing/shot.png"), false, "does not exist"},
        {data.Path().string(), false, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenshot);
        std::string error;
        const std::optional<CommandLine> line = CommandLine::Parse({"--screenshot", c.screenshot}, error);
        // Parse takes all four paths, bad ones too: the refusal has to come from CheckPaths.
        ASSERT_TRUE(line) << error;
        EXPECT_EQ(line->CheckPaths(error), c.accepted);
        if (!c.accepted) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace ic::test
