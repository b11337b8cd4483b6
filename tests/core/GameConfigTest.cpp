/*
 * Feeds short JSON texts to GameConfig::Parse and checks both outcomes: a config with its fields
 * filled, or an empty result with the reason in the error string.
 */
#include <gtest/gtest.h>

#include "core/GameConfig.h"

namespace ic::test {
namespace {

TEST(GameConfig, ParsesTheAssetAndRefusesBrokenOnesWithTheReason) {
    struct Case {
        const char* json;
        const char* problem;  // nullptr: parses
    };
    // The first text leaves out VersionName, so the "1.0" checked below is a default. The suffix
    // "abcdefghijklmn" has the required 14 characters, so the failing rows that use it fail on
    // their other field.
    const Case cases[] = {
        {R"({"PackageName": "com.x", "walletSaltSuffix": "abcdefghijklmn", "CurrentMode": 2})", nullptr},
        {R"({"walletSaltSuffix": "short"})", "walletSaltSuffix must have 14 characters"},
        {R"({"walletSaltSuffix": "abcdefghijklmn", "CurrentMode": 7})",
         R"(field "CurrentMode": expected a whole number from 0 to 2, got 7)"},
        {R"({"walletSaltSuffix": "abcdefghijklmn", "VersionCode": "one"})", "field \"VersionCode\""},
        {"{", "parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        const std::optional<GameConfig> config = GameConfig::Parse(c.json, &error);
        if (!c.problem) {
            ASSERT_TRUE(config) << error;
            EXPECT_EQ(config->PackageName, "com.x");
            EXPECT_EQ(config->CurrentMode, GameConfig::AdMode::Live);
            EXPECT_EQ(config->VersionName, "1.0");
        } else {
            EXPECT_FALSE(config);
            EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace ic::test
