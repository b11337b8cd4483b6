/*
 * Checks that scene fields name their meshes, materials and textures by resource and that
 * references to one name share one object. The fixture hands an AssetLibrary to the engine; the
 * tests save assets through it, write and reload a scene or clone an object, and then compare the
 * pointers that the components hold. The log captured by the fixture shows whether names were
 * resolved quietly or with a warning.
 */
#include <gtest/gtest.h>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/SceneWriter.h"
#include "platform/core/Transform.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

// Scenes name meshes, materials and textures by resource; the library shares
// one object per name and gives run-time assets names that clones can follow.
class AssetReferences : public test::EngineFixture {
protected:
    AssetReferences() {
        // The raw pointer has to be taken before the move: afterwards the engine owns the library
        // and library_ only borrows it.
        auto library = std::make_unique<AssetLibrary>();
        library_ = library.get();
        engine_->AddSystem(std::move(library));
    }

    // Saves the live scene as "Saved" and loads it back.
    void SaveAndReload() {
        // A failed ASSERT returns from this helper alone, not from the test that called it, so
        // callers must check HasFatalFailure before they use the reloaded scene.
        ASSERT_TRUE(SceneWriter::Save(SceneWriter::WriteScene(engine_->Scenes().GetActiveScene()),
                                      assets_.Path() / "scenes" / "Saved.json"));
        ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Saved"));
    }

    AssetLibrary* library_ = nullptr;
};

TEST_F(AssetReferences, SavedAssetsComeBackSharedByEveryReference) {
    std::shared_ptr<Mesh> kerb = Primitives::Box({1, 0.2f, 4});
    ASSERT_TRUE(library_->SaveMesh(kerb, "Meshes/Kerb"));
    std::shared_ptr<Texture> stripes = Texture::FromImage(Image::Filled(2, 2, {200, 10, 10, 255}));
    ASSERT_TRUE(library_->SaveTexture(stripes, "Textures/Stripes"));
    std::shared_ptr<Material> paint = Material::Create("Lit", "Paint");
    paint->SetTexture("_BaseMap", stripes);
    paint->EnableKeyword("_EMISSION");
    ASSERT_TRUE(library_->SaveMaterial(paint, "Materials/Paint"));
    for (const char* name : {"Left", "Right"}) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<MeshFilter>()->SetSharedMesh(kerb);
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(paint);
    }
    // The test drops its own references, so the checks after the reload don't lean on pointers
    // kept here.
    kerb.reset();
    paint.reset();
    stripes.reset();

    SaveAndReload();
    // Stops the test if saving or loading failed inside the helper; the lookups below would
    // otherwise search the wrong scene.
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    SceneObject* left = FindObject("Left");
    SceneObject* right = FindObject("Right");
    ASSERT_TRUE(left && right);
    const std::shared_ptr<Mesh>& mesh = left->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->assetName(), "Meshes/Kerb");
    // A box has four corners of its own for each of six faces: 6 * 4 = 24.
    EXPECT_EQ(mesh->vertexCount(), 24);
    // Compares pointers, so an equal mesh loaded a second time would fail.
    EXPECT_EQ(right->GetComponent<MeshFilter>()->sharedMesh(), mesh);
    const std::shared_ptr<Material> material = left->GetComponent<MeshRenderer>()->sharedMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(right->GetComponent<MeshRenderer>()->sharedMaterial(), material);
    EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    ASSERT_TRUE(material->GetTexture("_BaseMap"));
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(material->GetTexture("_BaseMap")->pixels().GetPixel(1, 1), (Rgba8{200, 10, 10, 255}));
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(AssetReferences, ACloneKeepsPointingAtRunTimeAssets) {
    SceneObject* original = SceneObject::Create("Route");
    MeshFilter* filter = original->AddComponent<MeshFilter>();
    // Neither this mesh nor the material and render texture below is saved to a file, so the copy
    // has to end up with the very objects the original holds.
    filter->SetMesh(Primitives::Plane(2, 2));
    MeshRenderer* renderer = original->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::Create("Unlit", "Ribbon"));
    Camera* camera = original->AddComponent<Camera>();
    camera->targetTexture.Set(Texture::RenderTarget(64, 64));

    SceneObject* copy = Instantiate(*original);
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), filter->sharedMesh());
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), renderer->sharedMaterial());
    EXPECT_EQ(copy->GetComponent<Camera>()->targetTexture.shared(), camera->targetTexture.shared());
}

TEST_F(AssetReferences, MissingResourcesLeaveTheFieldEmptyWithAWarning) {
    // One reference names a resource that was never saved, the other a run-time name that this
    // test gave to no asset.
    WriteAsset("scenes/Gaps.json", R"({"objects": [{"id": 1, "name": "Gap",
        "components": [{"type": "MeshFilter", "fields": {"mesh": {"asset": "Meshes/Nowhere"}}},
                       {"type": "MeshRenderer", "fields": {"materials": [{"asset": "memory:99"}]}}]}]})");
    // The load itself must succeed: a reference that can't be resolved costs only its own field.
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Gaps"));
    SceneObject* gap = FindObject("Gap");
    ASSERT_TRUE(gap);
    EXPECT_FALSE(gap->GetComponent<MeshFilter>()->sharedMesh());
    EXPECT_FALSE(gap->GetComponent<MeshRenderer>()->sharedMaterial());
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Mesh not found: Meshes/Nowhere"));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Material not found: memory:99"));
}

TEST_F(AssetReferences, NamesThatWouldLeaveTheResourceFolderAreNotWritten) {
    std::shared_ptr<Mesh> mesh = Primitives::Box({1, 1, 1});
    // Each name breaks a different rule: empty, a step to the parent, an absolute path, an empty
    // segment, the prefix of run-time names, a trailing slash and a backslash.
    for (const char* name : {"", "../outside", "/abs", "a//b", "memory:1", "dir/", "a\\b"}) {
        EXPECT_FALSE(library_->SaveMesh(mesh, name)) << name;
    }
    // A refused save must not leave its name on the mesh either.
    EXPECT_TRUE(mesh->assetName().empty());
}

}  // namespace
}  // namespace ic
