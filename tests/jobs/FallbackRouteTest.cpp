/*
 * Checks when a saved route is kept and when FallbackRoute replaces it with a drive between the
 * first two cities. Each test starts a HeadlessGame with chosen prefs, runs one of the two entry
 * points and reads the prefs back. SaveUnlessDrivable and ReplaceIfUndrivable both replace a
 * broken route; the latter writes nothing where no route was saved. The city list comes from a
 * text file that the fixture writes into a temporary assets folder, so it has to be there before
 * the game starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "jobs/FallbackRoute.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

// Joins count equal names with "|", so Names(3) is "Town|Town|Town". Town is not on the city list:
// these paths test length alone.
std::string Names(int count) {
    std::string path;
    for (int i = 0; i < count; ++i) path += (i > 0 ? "|" : "") + std::string("Town");
    return path;
}

struct SavedRouteCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* what;
    std::vector<PrefsEntry> saved;
    bool replaced;
};

// Three cities on the list; the fallback drives the first to the second.
class FallbackRouteTest : public ::testing::TestWithParam<SavedRouteCase> {
protected:
    FallbackRouteTest() {
        std::filesystem::create_directories(assets_.Path() / "resources");
        // The temporary stream is closed at the end of this statement, so the list is completely
        // written before a test reads it.
        std::ofstream(assets_.Path() / "resources" / "Cities.txt") << "Jakarta\nBandung\nSemarang\n";
        fallback_.cityTextFile = "Cities";
    }

    // Outlives the HeadlessGame that uses the folder, since the game is a local of the test body.
    TempDir assets_;
    FallbackRoute fallback_;
};

TEST_P(FallbackRouteTest, ASavedRouteIsKeptOnlyWhenItFitsTheCityList) {
    const SavedRouteCase& c = GetParam();
    HeadlessGame game({.prefs = c.saved, .assetsDir = assets_.Path()});
    fallback_.SaveUnlessDrivable();
    if (c.replaced) {
        // A replacement rewrites all six route keys together, so no part of the refused route is
        // mixed with the new one.
        EXPECT_EQ(Prefs::GetInt("Route_StartIndex", -1), 0);
        EXPECT_EQ(Prefs::GetInt("Route_FinishIndex", -1), 1);
        EXPECT_EQ(Prefs::GetString("Route_Path"), "Jakarta|Bandung");
        EXPECT_EQ(Prefs::GetString("Route_StartCity"), "Jakarta");
        EXPECT_EQ(Prefs::GetString("Route_FinishCity"), "Bandung");
        EXPECT_EQ(Prefs::GetInt("Route_PotentialIncome"), 500);
        EXPECT_TRUE(game.Log().ContainsText("Saved route refused"));
    } else {
        for (const auto& [key, value] : c.saved) {
            if (const int* number = std::get_if<int>(&value)) {
                // No case saves -99, so a key that was lost shows up as a mismatch.
                EXPECT_EQ(Prefs::GetInt(key, -99), *number) << key;
            } else if (const std::string* text = std::get_if<std::string>(&value)) {
                EXPECT_EQ(Prefs::GetString(key), *text) << key;
            }
        }
        EXPECT_EQ(game.Log().Count(LogLevel::Warning), 0);
    }
}

// With three cities the valid indices are 0 to 2, so 3 is the first one refused. A path may have
// as many stops as the list has cities: three names are kept, four are not. The path cases use
// valid indices, so the path alone decides them.
INSTANTIATE_TEST_SUITE_P(
    Cases, FallbackRouteTest,
    ::testing::Values(
        SavedRouteCase{"LastToFirst", {{"Route_StartIndex", 2}, {"Route_FinishIndex", 0}, {"Route_Path", std::string("Semarang|Bandung|Jakarta")}}, false},
        SavedRouteCase{"StartPastTheList", {{"Route_StartIndex", 3}, {"Route_FinishIndex", 0}}, true},
        SavedRouteCase{"FinishPastTheList", {{"Route_StartIndex", 0}, {"Route_FinishIndex", 7}}, true},
        SavedRouteCase{"NegativeStart", {{"Route_StartIndex", -1}, {"Route_FinishIndex", 1}}, true},
        SavedRouteCase{"PathAsLongAsTheList", {{"Route_StartIndex", 0}, {"Route_FinishIndex", 2}, {"Route_Path", Names(3)}}, false},
        SavedRouteCase{"PathLongerThanTheList", {{"Route_StartIndex", 0}, {"Route_FinishIndex", 2}, {"Route_Path", Names(4)}}, true},
        SavedRouteCase{"HugeArrowPath", {{"Route_StartIndex", 0}, {"Route_FinishIndex", 1}, {"Route_Path", std::string(200000, '>')}}, true}),
    [](const auto& param) { return std::string(param.param.what); });

// The driving scene's check: a broken route is replaced as in the menu, but
// no saved route stays none (the vehicle then starts at the first city with no job).
TEST_F(FallbackRouteTest, TheDrivingSceneReplacesABrokenRouteButWritesNoneWhereNoneWasSaved) {
    {
        // The inner block ends this game before the next one starts with prefs of its own.
        HeadlessGame game({.assetsDir = assets_.Path()});
        fallback_.ReplaceIfUndrivable();
        EXPECT_FALSE(Prefs::HasKey("Route_StartIndex"));
        EXPECT_FALSE(Prefs::HasKey("Route_Path"));
    }
    HeadlessGame game({.prefs = {{"Route_StartIndex", 3}, {"Route_FinishIndex", 0}}, .assetsDir = assets_.Path()});
    fallback_.ReplaceIfUndrivable();
    EXPECT_EQ(Prefs::GetInt("Route_StartIndex", -1), 0);
    EXPECT_EQ(Prefs::GetString("Route_Path"), "Jakarta|Bandung");
}

TEST(FallbackRouteWithoutCityList, ASavedRouteIsNotJudged) {
    // Without a list there is no size to compare with, so even index 99 stays as it was and
    // nothing is logged as a warning.
    HeadlessGame game({.prefs = {{"Route_StartIndex", 99}, {"Route_FinishIndex", 0}}});
    FallbackRoute fallback;
    fallback.SaveUnlessDrivable();
    EXPECT_EQ(Prefs::GetInt("Route_StartIndex"), 99);
    EXPECT_EQ(game.Log().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace ic::test
