/*
 * Checks that PlayerVehicles::Parse accepts a well-formed list and rejects bad ones with a useful
 * message. Accepted lists are also looked up by id and sent through ToJson and Parse again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "vehicle/PlayerVehicles.h"

namespace ic::test {
namespace {

TEST(PlayerVehicles, ReadsTheListAndRefusesOneWhoseIdsDoNotKeySavedValuesInOrder) {
    struct Case {
        const char* json;
        const char* problem;  // nullptr: parses
    };
    // Ids must start at 0 and match the position, so a lone vehicle with id 1 is refused. The
    // problem text is a fragment searched for in the message, which leaves the rest of the wording
    // free.
    const Case cases[] = {
        {R"({"vehicles": [{"id": 0, "displayName": "Hatch", "templatePath": "Vehicles/Hatch"},
                          {"id": 1, "displayName": "Bus", "templatePath": "Vehicles/Bus"}]})", nullptr},
        {R"({"vehicles": [{"id": 1, "templatePath": "Vehicles/Bus"}]})", "vehicle 0 has id 1"},
        {R"({"vehicles": [{"id": 0}]})", "vehicle 0 has no template"},
        {R"({"vehicles": [{"id": 0, "templatePath": 3}]})", "templatePath"},
        {R"({"vehicles": [1]})", "vehicles[0]"},
        {"[", "parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        const std::optional<PlayerVehicles> list = PlayerVehicles::Parse(c.json, &error);
        if (c.problem) {
            EXPECT_FALSE(list);
            EXPECT_NE(error.find(c.problem), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(list) << error;
        EXPECT_EQ(list->TemplatePaths(), (std::vector<std::string>{"Vehicles/Hatch", "Vehicles/Bus"}));
        EXPECT_EQ(list->ById(1)->displayName, "Bus");
        // With ids 0 and 1 present, 2 and -1 lie just outside either end; both give nullptr.
        EXPECT_EQ(list->ById(2), nullptr);
        EXPECT_EQ(list->ById(-1), nullptr);
        // The round trip compares template paths, so ToJson must write something that passes the
        // same id and template checks.
        const std::optional<PlayerVehicles> again = PlayerVehicles::Parse(list->ToJson(), &error);
        ASSERT_TRUE(again) << error;
        EXPECT_EQ(again->TemplatePaths(), list->TemplatePaths());
    }
}

}  // namespace
}  // namespace ic::test
