/*
 * Drives CameraCinematic by hand and checks where it stands, what it watches and how far it zooms.
 * Start gathers the tagged points and enables the view, and each Update then places the rig for
 * the car's present position. When a point is near enough the camera stands on it; otherwise it
 * picks a place by the road ahead of the car. The last tests cover how CinematicNode reads its
 * index from an object's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "CameraRigFixture.h"
#include "driving/CameraCinematic.h"
#include "driving/CinematicNode.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Time.h"

namespace ic::test {
namespace {

// The fixture's rig object stays inactive here, so its CameraController does not move the
// transform that this separate CameraCinematic is steering.
class CameraCinematicTest : public CameraRigFixture {
protected:
    Transform* AddPoint(const glm::vec3& at, const std::string& name = "Cinematic") {
        SceneObject* point = SceneObject::Create(name);
        point->SetTag("Cinematic");
        point->AddComponent<CinematicNode>();
        point->transform().SetPosition(at);
        return &point->transform();
    }
    // Points have to be placed before this call, because the list is gathered here and not during
    // Update.
    void Start() {
        cinematic.Initialize(rigTransform());
        cinematic.Enable(rigTransform(), car, glm::vec3(0.0f));
    }
    void Update() { cinematic.Update(rigTransform(), car, glm::vec3(0.0f)); }

    CameraCinematic cinematic;
};

TEST_F(CameraCinematicTest, PicksTheNearestPointAndTheEarlierOnATie) {
    std::vector<Ref<Transform>> points = {AddPoint({-10, 0, 0}), AddPoint({10, 0, 0}), AddPoint({0, 0, 30})};
    struct Case {
        glm::vec3 at;
        int expected;
    };
    // From {0, 0, 0} the first two points are both 10 away, and from {0, 40, 0} both about 41.2,
    // so the lower index wins. From {2, 0, 10} the distances are about 15.6, 12.8 and 20.1, which
    // gives index 1.
    const std::vector<Case> cases = {{{-8, 0, 0}, 0}, {{9, 0, 1}, 1}, {{0, 0, 0}, 0}, {{0, 0, 25}, 2},
                                     {{0, 40, 0}, 0}, {{2, 0, 10}, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CameraCinematic::Closest(points, c.at), points[static_cast<size_t>(c.expected)].get())
            << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
    // The list keeps an entry for the destroyed point, and Closest has to skip it. From {-8, 0, 0}
    // the second point is 18 away and the third about 31, so the second wins.
    DestroyImmediate(&points[0]->sceneObject());
    EXPECT_EQ(CameraCinematic::Closest(points, {-8, 0, 0}), points[1].get());
}

TEST_F(CameraCinematicTest, WatchesFromTheNearestTaggedPointAndZoomsInWhenClose) {
    AddPoint({20, 5, 0});
    Transform* far = AddPoint({20, 5, 400});
    SceneObject::Create("Untagged post")->transform().SetPosition({1, 1, 0});
    Start();
    ASSERT_EQ(cinematic.cameraPositions.size(), 2u);
    camera->fieldOfView = 60.0f;
    // The zoom eases towards its target, so it gets 600 frames to settle. The car is about 20.6
    // units from the post; 70 / 20.6 counts as no more than 1, which gives 55 - 15 = 40.
    for (int i = 0; i < 600; ++i) {
        game_.Step();
        Update();
    }
    EXPECT_EQ(rigTransform().position(), glm::vec3(20, 5, 0));
    EXPECT_TRUE(Watches(car->position()));
    EXPECT_NEAR(camera->fieldOfView, 40.0f, 0.01f);

    // 140 units from the nearest post: the view widens to 55 - 15 * 70 / 140.
    car->SetPosition({20, 5, 260});
    for (int i = 0; i < 600; ++i) {
        game_.Step();
        Update();
    }
    // The first post is 260 units from the car by now and this one 140, so the camera has changed
    // posts as well.
    EXPECT_EQ(cinematic.closest(), far);
    EXPECT_NEAR(camera->fieldOfView, 47.5f, 0.01f);
}

TEST_F(CameraCinematicTest, TheZoomGoesOnWhileThePlayIsPaused) {
    AddPoint({0, 0, 0});
    car->SetPosition({0, 0, 10});
    Start();
    camera->fieldOfView = 55.0f;
    // With the car 10 units from the post the target is 40, so the view should narrow from 55.
    // Scaled frame time is 0 here, so the zoom has to run on unscaled time to move at all.
    Time::SetTimeScale(0.0f);
    game_.Step();
    Update();
    EXPECT_LT(camera->fieldOfView, 55.0f);
}

TEST_F(CameraCinematicTest, WithoutPointsItWatchesFromTheRoadsideAhead) {
    car->SetPosition({0, 0, 100});
    Start();
    ASSERT_TRUE(cinematic.cameraPositions.empty());
    Update();
    const glm::vec3 stand = rigTransform().position();
    EXPECT_TRUE(Finite(stand));
    // The car faces +Z from z = 100, so a larger z means the camera stands ahead of it.
    EXPECT_GT(stand.z, 100.0f);
    EXPECT_TRUE(Watches(car->position()));
    // It stays put while the car drives past, and moves on once it is far.
    car->SetPosition({0, 0, 120});
    Update();
    EXPECT_EQ(rigTransform().position(), stand);
    car->SetPosition({0, 0, 300});
    Update();
    EXPECT_GT(rigTransform().position().z, 300.0f);
    EXPECT_EQ(cinematic.closest(), nullptr);

    // Points placed later are found when the view is chosen again.
    Transform* post = AddPoint({5, 3, 310});
    // Enabling again is what gathers the points anew; the post placed just above is in no list
    // until then.
    cinematic.Enable(rigTransform(), car, glm::vec3(0.0f));
    Update();
    EXPECT_EQ(cinematic.closest(), post);
    EXPECT_EQ(rigTransform().position(), post->position());
}

// Out on the highway the nearest post may be kilometres behind: the roadside
// view takes over until the car comes within reach of a post again.
TEST_F(CameraCinematicTest, APostOutOfReachGivesWayToTheRoadsideView) {
    Transform* post = AddPoint({0, 5, 0});
    car->SetPosition({0, 0, 2000});
    Start();
    Update();
    EXPECT_EQ(cinematic.closest(), nullptr);
    EXPECT_LT(glm::distance(rigTransform().position(), car->position()), cinematic.reach);
    EXPECT_TRUE(Watches(car->position()));

    // The post's height of 5 adds little to the distance, so the 10 units of slack keep the car
    // within reach. No new Enable is needed: Update itself goes back to the post.
    car->SetPosition({0, 0, cinematic.reach - 10.0f});
    Update();
    EXPECT_EQ(cinematic.closest(), post);
    EXPECT_EQ(rigTransform().position(), post->position());
}

TEST(CinematicNodeIndex, IsTheSecondWordOfTheName) {
    struct Case {
        const char* name;
        int index;
    };
    // The name is split at single spaces, so a double space leaves an empty second word. That
    // whole word must be a number that fits an int: "3a" and 99999999999 are refused, "+4" is
    // accepted and "+-4" is not. Failure gives -1, while "-2" is read as a real -2.
    const std::vector<Case> cases = {{"Cinematic 3", 3},       {"Cinematic 12 bridge", 12}, {"Cinematic -2", -2},
                                     {"Cinematic +4", 4},      {"Cinematic", -1},           {"Cinematic ", -1},
                                     {"Cinematic  3", -1},     {"Cinematic x", -1},         {"Cinematic 3a", -1},
                                     {"Cinematic 99999999999", -1}, {"", -1},               {"Cinematic +-4", -1}};
    for (const Case& c : cases) EXPECT_EQ(CinematicNode::IndexFromName(c.name), c.index) << '"' << c.name << '"';
}

TEST_F(CameraCinematicTest, ANodeReadsItsOwnName) {
    Transform* point = AddPoint({0, 0, 0}, "Cinematic 7");
    EXPECT_EQ(point->sceneObject().GetComponent<CinematicNode>()->NodeIndex(), 7);
}

}  // namespace
}  // namespace ic::test
