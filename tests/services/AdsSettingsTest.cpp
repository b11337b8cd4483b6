/*
 * Checks AdsSettings::Parse against a table of JSON texts, then the unit identifiers Config hands
 * out in a headless game.
 */
#include <gtest/gtest.h>

#include "services/ads/AdsSettings.h"
#include "services/ads/Config.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

TEST(AdsSettings, ParsesTheAssetAndRefusesBrokenOnesWithTheReason) {
    struct Case {
        const char* json;
        const char* problem;  // nullptr: parses
    };
    // The broken rows fail in different ways: a number where text belongs, a number inside the
    // list, and JSON cut short. Each expected text is just a part of the message, so the words
    // around it may change.
    const Case cases[] = {
        {R"({"Rewarded": "r", "testDeviceIds": ["a", "b"]})", nullptr},
        {R"({"Rewarded": 3})", "field \"Rewarded\""},
        {R"({"testDeviceIds": [1]})", "testDeviceIds[0]"},
        {"[", "parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        const std::optional<AdsSettings> settings = AdsSettings::Parse(c.json, &error);
        if (!c.problem) {
            ASSERT_TRUE(settings) << error;
            EXPECT_EQ(settings->Rewarded, "r");
            EXPECT_EQ(settings->testDeviceIds, (std::vector<std::string>{"a", "b"}));
        } else {
            EXPECT_FALSE(settings);
            EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        }
    }
}

TEST(AdsSettings, TheUnitIdentifiersComeFromTheBuiltAsset) {
    HeadlessGame game;
    EXPECT_EQ(Config::AppOpen(), "house-app-open");
    EXPECT_EQ(Config::Interstitial(), "house-interstitial");
    EXPECT_EQ(Config::Rewarded(), "house-rewarded");
    // Right identifiers are not enough: the log must also hold no line that mentions AdsSettings.
    EXPECT_FALSE(game.Log().ContainsText("AdsSettings"));
}

}  // namespace
}  // namespace ic::test
