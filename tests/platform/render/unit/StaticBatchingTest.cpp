/*
 * Merges static boxes into batches and checks which renderers are taken, the geometry and bounds
 * of the merged mesh, the index ranges left to draw when members are hidden, and how a crowd is
 * split up. Box puts an object into the scene and its renderer into renderers_, the list that is
 * then given to StaticBatching::Build; Combine is given a common root object instead.
 */
#include <gtest/gtest.h>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Primitives.h"
#include "platform/render/StaticBatching.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

class StaticBatchingFixture : public test::EngineFixture {
protected:
    // The order of the calls is the index in renderers_, by which the tests pick out a box again.
    // With root_ set the new object becomes its child, otherwise it has no parent.
    MeshRenderer* Box(const glm::vec3& at, std::shared_ptr<Material> material, bool isStatic = true) {
        SceneObject* o = SceneObject::Create("Box", root_ ? &root_->transform() : nullptr);
        o->transform().SetPosition(at);
        o->AddComponent<MeshFilter>()->SetSharedMesh(box_);
        MeshRenderer* r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        r->isStatic = isStatic;
        renderers_.push_back(r);
        return r;
    }

    // Shared by all the boxes, so the expected vertex and index counts are multiples of this
    // mesh's own.
    std::shared_ptr<Mesh> box_ = Primitives::Box({1, 1, 1});
    std::shared_ptr<Material> stone_ = Material::Create("Lit", "Stone");
    std::shared_ptr<Material> brick_ = Material::Create("Lit", "Brick");
    SceneObject* root_ = nullptr;
    std::vector<MeshRenderer*> renderers_;
};

TEST_F(StaticBatchingFixture, SameMaterialMergesIntoOneWorldSpaceMesh) {
    Box({0, 0, 0}, stone_);
    Box({10, 0, 0}, stone_);
    Box({0, 0, 10}, brick_);
    // Same material as the first two, but not static: if it were merged, the stone batch would
    // have 3 members and reach to x = 20.5.
    Box({20, 0, 0}, stone_, false);
    const auto batches = StaticBatching::Build(renderers_);
    ASSERT_EQ(batches.size(), 2u);
    // Picks the stone batch by its material, so the test does not depend on the order in which
    // Build returns the two.
    const StaticBatch& stone = *(batches[0]->material == stone_ ? batches[0] : batches[1]);
    EXPECT_EQ(stone.members.size(), 2u);
    EXPECT_EQ(stone.mesh->vertexCount(), 2 * box_->vertexCount());
    EXPECT_EQ(stone.mesh->triangleCount(), 2 * box_->triangleCount());
    // The boxes are one unit wide, so they reach from 0 - 0.5 to 10 + 0.5 along x.
    EXPECT_EQ(stone.bounds.min(), glm::vec3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(stone.bounds.max(), glm::vec3(10.5f, 0.5f, 0.5f));
    EXPECT_TRUE(renderers_[0]->isBatched());
    EXPECT_FALSE(renderers_[3]->isBatched()) << "not static";
    // Already batched renderers are not taken twice.
    EXPECT_TRUE(StaticBatching::Build(renderers_).empty());
}

TEST_F(StaticBatchingFixture, NormalsFollowTheObjectsTurn) {
    MeshRenderer* r = Box({0, 0, 0}, stone_);
    r->transform().SetEulerAngles({0, 90, 0});
    const auto batches = StaticBatching::Build(renderers_);
    ASSERT_EQ(batches.size(), 1u);
    // The box's +X face (its first four vertices) now faces -Z.
    const glm::vec3 n = batches[0]->mesh->normals()[0];
    EXPECT_NEAR(n.z, -1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
}

TEST_F(StaticBatchingFixture, HiddenMembersAreSkippedAndNeighboursJoined) {
    for (int i = 0; i < 4; ++i) Box({static_cast<float>(i), 0, 0}, stone_);
    const auto batches = StaticBatching::Build(renderers_);
    ASSERT_EQ(batches.size(), 1u);
    const uint32_t perBox = static_cast<uint32_t>(box_->triangles().size());
    std::vector<StaticBatch::Member> ranges;
    // Accepts any bounds, so that only the state of the renderers can hide a member.
    const auto everywhere = [](const Bounds&) { return true; };
    batches[0]->VisibleRanges(ranges, everywhere);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].indexCount, 4 * perBox);

    renderers_[1]->SetEnabled(false);
    // ranges still holds the result of the first call. The size of 2 shows that it is replaced;
    // added to, it would be 3.
    batches[0]->VisibleRanges(ranges, everywhere);
    ASSERT_EQ(ranges.size(), 2u);
    // With box 1 hidden, box 0 stands alone at index 0. Boxes 2 and 3 lie next to each other in
    // the index buffer and become one range that starts at 2 * perBox.
    EXPECT_EQ(ranges[0].firstIndex, 0u);
    EXPECT_EQ(ranges[0].indexCount, perBox);
    EXPECT_EQ(ranges[1].firstIndex, 2 * perBox);
    EXPECT_EQ(ranges[1].indexCount, 2 * perBox);

    Destroy(&renderers_[0]->sceneObject());
    Destroy(&renderers_[2]->sceneObject());
    Destroy(&renderers_[3]->sceneObject());
    Step();
    EXPECT_TRUE(batches[0]->HasLiveMembers()) << "the disabled one is still there";
    Destroy(&renderers_[1]->sceneObject());
    Step();
    EXPECT_FALSE(batches[0]->HasLiveMembers());
}

TEST_F(StaticBatchingFixture, FarApartObjectsAndLargeCountsSplitIntoSeveralBatches) {
    Box({0, 0, 0}, stone_);
    // Three cells away, so the two never share a cell, and one material still gives two batches.
    Box({StaticBatching::kCellSize * 3, 0, 0}, stone_);
    EXPECT_EQ(StaticBatching::Build(renderers_).size(), 2u);

    renderers_.clear();
    // 24 vertices a box: 2731 boxes pass 65535 vertices.
    for (int i = 0; i < 2731; ++i) Box({static_cast<float>(i % 50) * 0.5f, 0, static_cast<float>(i / 50) * 0.5f}, brick_);
    const auto many = StaticBatching::Build(renderers_);
    // 2730 boxes make 65520 vertices and the last one takes the sum to 65544, nine more than
    // 65535. One mesh with 16 bit indices cannot address that many, so a second batch is opened
    // instead of changing to wider indices.
    ASSERT_EQ(many.size(), 2u);
    for (const auto& b : many) EXPECT_EQ(b->mesh->indexFormat(), IndexFormat::UInt16);
}

TEST_F(StaticBatchingFixture, CombineWithoutARenderSystemLeavesRenderersAlone) {
    // Has to be set before Box runs, since Combine finds the box only as a child of this object.
    root_ = SceneObject::Create("Block");
    Box({0, 0, 0}, stone_);
    EXPECT_EQ(StaticBatching::Combine(*root_), 0);
    EXPECT_FALSE(renderers_[0]->isBatched());
}

}  // namespace
}  // namespace ic
