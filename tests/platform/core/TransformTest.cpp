/*
 * Checks positions, rotations, scale and parenting of transforms against results worked out by
 * hand. Each test creates its own objects in a running engine, changes them and compares vectors
 * within a small tolerance, since rotations bring rounding errors. The numbers rest on a few
 * conventions: forward is +Z, right is +X, up is +Y, angles are in degrees, and a turn of 90 about
 * Y takes +Z to +X.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

using Transforms = test::EngineFixture;

// Checks each component separately, so a failure shows which axis is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transforms, ChildWorldPoseFollowsParentPositionRotationAndScale) {
    Transform& parent = SceneObject::Create("P")->transform();
    Transform& child = SceneObject::Create("C", &parent)->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});  // +Z turns towards +X
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // The parent's scale makes (0, 0, 1) into (0, 0, 2), its turn makes that (2, 0, 0), and its
    // position adds 10 to x.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction takes only the rotation and keeps its length. A vector also takes the scale, so
    // the next line gives 2. Neither takes the position.
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});

    parent.SetPosition({0, 0, 0});  // moving the parent moves the cached child
    ExpectNear(child.position(), {2, 0, 0});
}

TEST_F(Transforms, EulerAnglesApplyZThenXThenYAndReadBackInRange) {
    Transform& t = SceneObject::Create("T")->transform();
    t.SetEulerAngles({0, -90, 0});
    // Angles read back from 0 up to 360, so -90 comes back as 270.
    ExpectNear(t.eulerAngles(), {0, 270, 0});
    ExpectNear(t.forward(), {-1, 0, 0});
    t.SetEulerAngles({30, 0, 0});  // pitch down: forward goes below the horizon
    EXPECT_LT(t.forward().y, 0);
    t.SetEulerAngles({0, 90, 90});  // roll first: right points up, then the turn leaves it there
    ExpectNear(t.right(), {0, 1, 0});
    // Forward lies on the roll axis, so the roll leaves it alone and only the turn about Y moves
    // it.
    ExpectNear(t.forward(), {1, 0, 0});
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseUnlessAskedNotTo) {
    Transform& a = SceneObject::Create("A")->transform();
    Transform& b = SceneObject::Create("B")->transform();
    a.SetPosition({5, 0, 0});
    b.SetPosition({1, 2, 3});
    // Keeping the world pose means working out a new local position: x is 1 - 5 = -4.
    b.SetParent(&a);
    ExpectNear(b.position(), {1, 2, 3});
    ExpectNear(b.localPosition(), {-4, 2, 3});
    Transform& c = SceneObject::Create("C")->transform();
    c.SetPosition({1, 0, 0});
    // With false the local position stays (1, 0, 0) and is now measured from the parent, so the
    // world x becomes 5 + 1 = 6.
    c.SetParent(&a, false);
    ExpectNear(c.position(), {6, 0, 0});
    // c is already a child of a at this point.
    a.SetParent(&c);  // a cycle is refused
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(Transforms, LookAtFacesTheTargetWithWorldUp) {
    Transform& t = SceneObject::Create("T")->transform();
    t.SetPosition({0, 0, 0});
    t.LookAt(glm::vec3(10, 0, 0));
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.up(), {0, 1, 0});
    t.LookAt(glm::vec3(0, 0, 0));  // the target on itself changes nothing
    ExpectNear(t.forward(), {1, 0, 0});
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndAreFoundByNameOrPath) {
    Transform& root = SceneObject::Create("Root")->transform();
    Transform& a = SceneObject::Create("A", &root)->transform();
    Transform& b = SceneObject::Create("B", &root)->transform();
    Transform& c = SceneObject::Create("C", &root)->transform();
    SceneObject::Create("Deep", &b);
    EXPECT_EQ(root.GetChild(0), &a);
    EXPECT_EQ(root.GetChild(2), &c);
    // The order becomes C, A, B, which puts A at index 1.
    c.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(root.Find("B"), &b);
    EXPECT_EQ(root.Find("B/Deep")->sceneObject().name(), "Deep");
    EXPECT_EQ(root.Find("Deep"), nullptr);  // direct children only
    // When a later part of the path is missing the result is null, not the part that was found.
    EXPECT_EQ(root.Find("B/Missing"), nullptr);
}

TEST_F(Transforms, TranslateAndRotateInOwnOrWorldSpace) {
    Transform& t = SceneObject::Create("T")->transform();
    t.SetEulerAngles({0, 90, 0});
    // Moves along the object's own axes unless told otherwise, and its own +Z points along world
    // +X here.
    t.Translate({0, 0, 1});
    ExpectNear(t.position(), {1, 0, 0});
    t.Translate({0, 0, 1}, Space::World);
    ExpectNear(t.position(), {1, 0, 1});
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // A quarter turn about Y takes (x, z) to (z, -x), so (1, 1) becomes (1, -1).
    ExpectNear(t.position(), {1, 0, -1});
}

}  // namespace
}  // namespace ic
