#include <gtest/gtest.h>

#include "jobs/JobManager.h"
#include "jobs/RoutePath.h"
#include "platform/core/NumberFormat.h"

namespace ic::test {
namespace {

struct DistanceCase {
    float units;
    const char* english;
    const char* indonesian;
};

// One world unit is shown as 30 m; from a kilometre on, with one decimal in the culture's separator.
TEST(FormatDistance, ShowsMetresThenKilometres) {
    const DistanceCase cases[] = {
        {40.0f, "1.2 km", "1,2 km"},  {33.0f, "990 m", "990 m"},     {0.01f, "0 m", "0 m"},
        {0.0f, "0 m", "0 m"},         {33.32f, "1000 m", "1000 m"},  {33.34f, "1.0 km", "1,0 km"},
        {100.0f, "3.0 km", "3,0 km"}, {1234.5f, "37.0 km", "37,0 km"},
    };
    for (const DistanceCase& c : cases) {
        NumberFormat::SetCulture(Culture::English());
        EXPECT_EQ(JobManager::FormatDistance(c.units), c.english) << c.units;
        NumberFormat::SetCulture(Culture::Indonesian());
        EXPECT_EQ(JobManager::FormatDistance(c.units), c.indonesian) << c.units;
    }
    NumberFormat::SetCulture(Culture::English());
}

struct PathCase {
    const char* saved;
    std::vector<std::string> cities;
};

TEST(RoutePath, SplitsOnTheFirstSeparatorKindItHolds) {
    const PathCase cases[] = {
        {"Jakarta|Bandung|Semarang", {"Jakarta", "Bandung", "Semarang"}},
        {"Jakarta \u2192 Bandung \u2192 Semarang", {"Jakarta", "Bandung", "Semarang"}},
        {"Jakarta>Bandung", {"Jakarta", "Bandung"}},
        {"  Jakarta \r\n", {"Jakarta"}},
        {"", {}},
        // Empty pieces keep their place, so names still line up with city steps.
        {"Jakarta||Semarang", {"Jakarta", "", "Semarang"}},
        // A bar wins over an arrow inside a name.
        {"A\u2192B|C", {"A\u2192B", "C"}},
        {"A \u2192 B>C", {"A", "B>C"}},
    };
    for (const PathCase& c : cases) EXPECT_EQ(RoutePath::Parse(c.saved), c.cities) << c.saved;
}

}  // namespace
}  // namespace ic::test
