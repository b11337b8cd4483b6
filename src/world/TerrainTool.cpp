/*
 * Builds a strip of ground as child objects with their own meshes. Generate runs the whole chain:
 * it clears the old folders, makes new ones, merges the grass cells into one mesh, cuts the river
 * into that mesh and adds the background walls. The steps share the two folder references and
 * grassMesh_, so each relies on those before it, and the river step returns early when the grass
 * or its folder is missing. The pieces are put together by CreateMeshObject, which adds the
 * collider, filter, renderer and shadow settings.
 */
#include "world/TerrainTool.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/HubRegistry.h"
#include "platform/core/Layers.h"
#include "platform/core/Maths.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "world/MeshCombine.h"

namespace ic {

IC_REGISTER_COMPONENT(TerrainTool);

Ref<Transform> TerrainTool::GlobalParentTarget;

namespace {
// The shared root is static and outlives any single tool, so the registry is handed a way to drop
// it.
const HubRegistry::Registrar kRegistered{[] { TerrainTool::GlobalParentTarget.Reset(); }};

constexpr const char* kTerrainFolder = "Terrain";
constexpr const char* kBackgroundFolder = "Background";
constexpr const char* kGrassObject = "GrassMesh";

// The object must already have a MeshCollider, as the result is used without a null check.
void GiveColliderTheMesh(SceneObject& object, const std::shared_ptr<Mesh>& mesh) {
    object.GetComponent<MeshCollider>()->SetSharedMesh(mesh);
}

}  // namespace

void TerrainTool::Fields(FieldVisitor& f) {
    f("TerrainWidth", TerrainWidth);
    f("TerrainLength", TerrainLength);
    f("GrassMaterial", GrassMaterial);
    f("CastShadow", CastShadow);
    f("ReceiveShadow", ReceiveShadow);
    f("EnableRiver", EnableRiver);
    f("RiverWidth", RiverWidth);
    f("RiverDepth", RiverDepth);
    f("WaterMaterial", WaterMaterial);
    f("WaterHeight", WaterHeight);
    f("EnableBackground", EnableBackground);
    f("EnableBackgroundLeft", EnableBackgroundLeft);
    f("EnableBackgroundRight", EnableBackgroundRight);
    f("EnableBackgroundTop", EnableBackgroundTop);
    f("EnableBackgroundBottom", EnableBackgroundBottom);
    f("BackgroundMaterial", BackgroundMaterial);
    f("BackgroundHeight", BackgroundHeight);
    f("BackgroundVerticalOffset", BackgroundVerticalOffset);
    f("BackgroundUV", BackgroundUV);
}

// Generate comes last because it reads the fields set here. Sizes the recipe lacks, such as
// RiverWidth and RiverDepth, keep their defaults; to change them, set the fields on the returned
// tool and call Generate again.
TerrainTool* TerrainTool::CreateStrip(Transform& parent, const StripRecipe& strip) {
    auto* tool = SceneObject::Create("TerrainStrip", &parent)->AddComponent<TerrainTool>();
    tool->TerrainWidth = strip.size.x;
    tool->TerrainLength = strip.size.y;
    tool->EnableRiver = strip.river;
    tool->EnableBackgroundLeft = strip.wallLeft;
    tool->EnableBackgroundRight = strip.wallRight;
    tool->EnableBackgroundTop = strip.wallTop;
    tool->EnableBackgroundBottom = strip.wallBottom;
    tool->GrassMaterial.Set(strip.grass);
    tool->WaterMaterial.Set(strip.water);
    tool->BackgroundMaterial.Set(strip.background);
    tool->Generate();
    return tool;
}

Transform* TerrainTool::Root() const { return GlobalParentTarget ? GlobalParentTarget.get() : &transform(); }

void TerrainTool::Generate() {
    Clear();
    CreateFolders();
    BuildTerrain();
    if (EnableRiver) GenerateRiver();
    GenerateBackground();
}

// Matches folders by name under Root(), so with a shared root it also removes those that another
// tool built there.
void TerrainTool::Clear() {
    Transform* root = Root();
    // Collected first and destroyed afterwards, because destroying a folder at once would change
    // the child list during the loop.
    std::vector<SceneObject*> old;
    for (Transform* child : root->children()) {
        if (child->name() == kTerrainFolder || child->name() == kBackgroundFolder) old.push_back(&child->sceneObject());
    }
    for (SceneObject* folder : old) DestroyImmediate(folder);
    grassMesh_.reset();
}

// Makes new folders without looking for existing ones; unless Clear has run, the root ends up with
// two of each name.
void TerrainTool::CreateFolders() {
    Transform* root = Root();
    terrainParent_ = &SceneObject::Create(kTerrainFolder, root)->transform();
    backgroundParent_ = &SceneObject::Create(kBackgroundFolder, root)->transform();
}

void TerrainTool::BuildTerrain() {
    Transform* folder = terrainParent_.get();
    if (!folder) return;
    // Rounded up to whole cells: a length of 250 gives 10 rows, while 260 gives 11, which run from
    // z = -130 to 145.
    const int rows = maths::CeilToInt(TerrainLength / CellSize);
    const int columns = maths::CeilToInt(TerrainWidth / CellSize);
    // The platform's unit quad already lies flat facing up, so it needs no turn.
    const std::shared_ptr<Mesh> quad = Primitives::Plane(1, 1, 1);
    std::vector<MeshCombinePart> cells;
    cells.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // The cell's middle, with rows counted from the -z end: for a length of 250, cell (0,
            // 0) is centred on x = 12.5, z = -112.5.
            const glm::vec3 centre(CellSize * static_cast<float>(j) + CellSize / 2, 0,
                                   CellSize * static_cast<float>(i) - TerrainLength / 2 + CellSize / 2);
            cells.push_back({quad, glm::scale(glm::translate(glm::mat4(1.0f), centre), {CellSize, 1, CellSize})});
        }
    }
    // 16-bit indices reach only 65,536 vertices, which a large strip of separate quads can exceed.
    grassMesh_ = CombineMeshes(cells, kGrassObject, IndexFormat::UInt32);
    SceneObject* grass = CreateMeshObject(kGrassObject, *folder, grassMesh_, GrassMaterial.shared());
    grass->SetLayer(Layers::Terrain);
}

// Run it once after each BuildTerrain: the trench is cut by lowering the present heights, so a
// second run would cut deeper and add another water object.
void TerrainTool::GenerateRiver() {
    Transform* folder = terrainParent_.get();
    if (!grassMesh_ || !folder) return;
    const float centerX = TerrainWidth / 2;
    const float left = centerX - RiverWidth / 2;
    const float right = centerX + RiverWidth / 2;
    std::vector<glm::vec3> vertices = grassMesh_->vertices();
    for (glm::vec3& v : vertices) {
        // Whole grid vertices move, so the banks slope across a cell. With width 1000 and river
        // width 90 the band is 455 to 545: vertices at 475, 500 and 525 sink, those at 450 and 550
        // stay, and the ground slopes between them.
        if (v.x > left && v.x < right) v.y -= RiverDepth;
    }
    grassMesh_->SetVertices(std::move(vertices));
    // The slopes need new normals, and the bounds must reach down to the sunken bed.
    grassMesh_->RecalculateNormals();
    grassMesh_->RecalculateBounds();
    // Wheels must meet the trench the player sees, not the flat ground it was cut from.
    if (Transform* grass = folder->Find(kGrassObject)) GiveColliderTheMesh(grass->sceneObject(), grassMesh_);

    // The water has no collider, so wheels go through it to the river bed.
    SceneObject* water = CreateMeshObject("RiverWater", *folder, Primitives::Plane(1, 1, 1), WaterMaterial.shared(),
                                          false);
    // With the defaults the surface lies at -1.5, halfway between the ground at 0 and the bed at
    // -3.
    water->transform().SetLocalPosition({centerX, WaterHeight, 0});
    water->transform().SetLocalScale({RiverWidth, 1, TerrainLength});

    GenerateRiverEndCaps(centerX);
}

void TerrainTool::GenerateRiverEndCaps(float centerX) {
    // Set 5 cm in from the strip's ends, so that a cap never shares a plane with a background wall
    // standing there, which would flicker.
    CreateRiverCap("RiverCapTop", centerX, TerrainLength / 2 - 0.05f, RiverWidth, true);
    CreateRiverCap("RiverCapBottom", centerX, 0.05f - TerrainLength / 2, RiverWidth, false);
}

// Falls back to the grass material when there is no background material, and to the terrain folder
// when there is no background folder; with no material at all, no cap is built.
void TerrainTool::CreateRiverCap(const std::string& name, float centerX, float zPos, float width, bool facePositive) {
    const std::shared_ptr<Material>& material = BackgroundMaterial ? BackgroundMaterial.shared() : GrassMaterial.shared();
    Transform* folder = backgroundParent_ ? backgroundParent_.get() : terrainParent_.get();
    if (!material || !folder) return;
    const float halfWidth = width / 2;
    const float halfDepth = RiverDepth / 2;
    std::shared_ptr<Mesh> mesh = Mesh::Create(name);
    mesh->SetVertices({{-halfWidth, halfDepth, 0}, {halfWidth, halfDepth, 0}, {-halfWidth, -halfDepth, 0},
                       {halfWidth, -halfDepth, 0}});
    mesh->SetUV({{0, 1}, {1, 1}, {0, 0}, {1, 0}});
    // The corner order decides the facing: the edge cross product of {0, 1, 2} points to -z, which
    // for the top cap is back along the river, and the other order points to +z.
    if (facePositive) {
        mesh->SetTriangles({0, 1, 2, 2, 1, 3});
    } else {
        mesh->SetTriangles({0, 2, 1, 1, 2, 3});
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    SceneObject* cap = CreateMeshObject(name, *folder, std::move(mesh), material);
    // The mesh is centred on its own origin, so lowering it by half the depth makes it span from
    // ground level to the bed: 0 to -3 for a depth of 3.
    cap->transform().SetLocalPosition({centerX, -halfDepth, zPos});
}

// Copies the flags as they are now; changing them later has no effect on built objects until this
// runs again.
void TerrainTool::ApplyShadowSettings(SceneObject& object) const {
    auto* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer) return;
    renderer->shadowCastingMode = CastShadow ? ShadowCastingMode::On : ShadowCastingMode::Off;
    renderer->receiveShadows = ReceiveShadow;
}

SceneObject* TerrainTool::CreateMeshObject(const std::string& name, Transform& folder, std::shared_ptr<Mesh> mesh,
                                           const std::shared_ptr<Material>& material, bool collides) const {
    SceneObject* object = SceneObject::Create(name, &folder);
    // The collider takes the mesh first, because the filter below is given it by move and leaves
    // the pointer empty.
    if (collides) {
        object->AddComponent<MeshCollider>();
        GiveColliderTheMesh(*object, mesh);
    }
    object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    // Must follow the renderer's creation, since without a renderer it does nothing.
    ApplyShadowSettings(*object);
    return object;
}

}  // namespace ic
