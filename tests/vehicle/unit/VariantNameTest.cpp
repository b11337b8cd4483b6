/*
 * Checks two small text formats: variant names, split into a group key and an index, and HTML
 * colour codes, read and written. Both parsers return an empty result for malformed input.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Color.h"
#include "vehicle/HtmlColor.h"
#include "vehicle/VariantName.h"
#include "vehicle/VehicleMod.h"

namespace ic::test {
namespace {

TEST(VariantName, SplitsAtTheLastUnderscoreIntoAKeyAndAWholeIndex) {
    struct Case {
        const char* name;
        const char* key;  // nullptr: not a variant
        int index;
    };
    // Splitting at the last underscore keeps "Side_Skirt" whole as a key. Signs, spaces, trailing
    // letters, an empty key or index, and a number too large for int are all refused.
    const Case cases[] = {
        {"Bumper_0", "Bumper", 0},
        {"Bumper_12", "Bumper", 12},
        {"Side_Skirt_2", "Side_Skirt", 2},
        {"Bumper_", nullptr, 0},
        {"_3", nullptr, 0},
        {"Bumper", nullptr, 0},
        {"Bumper_x", nullptr, 0},
        {"Bumper_-1", nullptr, 0},
        {"Bumper_+1", nullptr, 0},
        {"Bumper_1a", nullptr, 0},
        {"Bumper_ 1", nullptr, 0},
        {"Bumper_99999999999", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<VariantName> parsed = VariantName::Parse(c.name);
        ASSERT_EQ(parsed.has_value(), c.key != nullptr);
        // ParseIndex must agree with Parse on the same names, using -1 where Parse returns
        // nothing.
        EXPECT_EQ(VehicleMod::ParseIndex(c.name), c.key ? c.index : -1);
        if (!parsed) continue;
        EXPECT_EQ(parsed->key, c.key);
        EXPECT_EQ(parsed->index, c.index);
    }
}

TEST(HtmlColor, ReadsTheSavedRimColourAndWritesSixUpperCaseDigits) {
    const auto grey = HtmlColor::Parse("#7c7C7C");
    ASSERT_TRUE(grey);
    EXPECT_EQ(HtmlColor::ToRgbCode(*grey), "#7C7C7C");
    // 0.5 times 255 is 127.5, which is rounded up to 128, or 80 in hex.
    EXPECT_EQ(HtmlColor::ToRgbCode(Color(1.0f, 0.0f, 0.5f, 0.5f)), "#FF0080") << "alpha is dropped";
    EXPECT_FLOAT_EQ(HtmlColor::Parse("#FF008080")->a, 128.0f / 255.0f);
    // In the short form a digit stands for a doubled pair, so F reads as FF, or 1.0.
    EXPECT_FLOAT_EQ(HtmlColor::Parse("#F00")->r, 1.0f);
    for (const char* bad : {"", "7C7C7C", "#7C7C7", "#GGGGGG", "#7C7C7C7C7C"}) EXPECT_FALSE(HtmlColor::Parse(bad)) << bad;
}

}  // namespace
}  // namespace ic::test
