/*
 * Starts the driving scene from saved route keys that do not fit the world and checks what the
 * game puts in their place. Each case plants its own start, finish and path, and the checks then
 * follow the replacement through the log, the car's position, the job and the saved income. The
 * test never steps the game itself, so all of this has to be settled by the time LoadScene
 * returns.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "core/GameManager.h"
#include "jobs/JobManager.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// Joins names in the saved path's format, with a bar only between entries: Towns(3) gives
// "Town0|Town1|Town2".
std::string Towns(int count) {
    std::string path;
    for (int i = 0; i < count; ++i) path += (i > 0 ? "|" : "") + std::string("Town") + std::to_string(i);
    return path;
}

// One bad set of keys. The what text also becomes the test's name suffix, so it must be unique and
// made of letters and digits without spaces.
struct BrokenRoute {
    const char* what;
    int start;
    int finish;
    std::string path;
};

// Saved keys the route screen could not have written: the drive starts on the
// fallback route from the first city to the second, and says so.
class SavedRouteInTheWorld : public ::testing::TestWithParam<BrokenRoute> {};

TEST_P(SavedRouteInTheWorld, IsReplacedByTheFallbackRouteBeforeTheVehicleSpawns) {
    const BrokenRoute& broken = GetParam();
    // The income of 4000 is planted so that the 500 expected at the end can only come from the
    // replacement, not from a value left alone.
    HeadlessGame game({.prefs = {{"Route_StartIndex", broken.start},
                                 {"Route_FinishIndex", broken.finish},
                                 {"Route_Path", broken.path},
                                 {"Route_PotentialIncome", 4000}}});
    ASSERT_TRUE(game.LoadScene("Play"));
    EXPECT_TRUE(game.Log().ContainsText("Saved route refused")) << broken.what;

    auto* manager = FindObjectOfType<GameManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_GE(manager->citySpawnPoints.size(), 2u);
    SceneObject* car = FindWithTag("Player");
    ASSERT_NE(car, nullptr);
    const Transform* departure = manager->citySpawnPoints[0]->Find("Right");
    ASSERT_NE(departure, nullptr);
    EXPECT_LT(glm::distance(car->transform().position(), departure->position()), 2.0f);

    auto* job = FindObjectOfType<JobManager>();
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->isJobActive());
    // City 0 is the departure, so the first city still to be reached is number 1.
    EXPECT_EQ(job->nextRouteIndex(), 1);
    EXPECT_EQ(job->routeCities().size(), 2u);
    EXPECT_EQ(Prefs::GetInt("Route_PotentialIncome"), 500);
}

// In the last case both indexes are those of a normal first leg, so only the path can cause the
// refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedRouteInTheWorld,
    ::testing::Values(BrokenRoute{"StartPastTheLastCity", 40, 0, "Town40|Town0"},
                      BrokenRoute{"FinishPastTheLastCity", 0, 40, "Town0|Town40"},
                      BrokenRoute{"PathOfFourThousandCities", 0, 1, Towns(4000)}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace ic::test
