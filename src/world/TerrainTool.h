#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/render/AssetRef.h"

namespace ic {

class Material;
class Mesh;

// Authoring tool for the open ground around cities: a flat strip of square grass
// cells from x = 0 along +x, centred on z = 0, optionally with a river trench down
// its middle (sunken band, water surface, end walls) and background walls on any edge.
// Everything goes under the root's "Terrain" and "Background" folders.
//
// To make a strip: TerrainTool::CreateStrip(parent, {size, river, walls, materials}) adds a
// "TerrainStrip" object with the tool under parent and builds under it (or GlobalParentTarget).
class TerrainTool : public Component {
    IC_COMPONENT(TerrainTool)
public:
    static constexpr float CellSize = 25;

    struct StripRecipe {
        glm::vec2 size{1000, 250};  // width along x, length along z
        bool river = false;
        bool wallLeft = false, wallRight = false, wallTop = false, wallBottom = false;
        std::shared_ptr<Material> grass, water, background;
    };

    // Shared authoring root for every tool; set by the authoring program only.
    static Ref<Transform> GlobalParentTarget;

    float TerrainWidth = 1000;  // along x, from 0
    float TerrainLength = 250;  // along z, centred on 0
    AssetRef<Material> GrassMaterial;
    bool CastShadow = false;
    bool ReceiveShadow = true;
    bool EnableRiver = false;
    float RiverWidth = 90;
    float RiverDepth = 3;
    AssetRef<Material> WaterMaterial;
    float WaterHeight = -1.5f;
    bool EnableBackground = true;
    bool EnableBackgroundLeft = false;
    bool EnableBackgroundRight = false;
    bool EnableBackgroundTop = false;
    bool EnableBackgroundBottom = false;
    // Also the river's end walls; no walls without it.
    AssetRef<Material> BackgroundMaterial;
    float BackgroundHeight = 8;
    float BackgroundVerticalOffset = -1;  // height of the wall's foot
    glm::vec2 BackgroundUV{1, 50};        // v across the height, length per u

    static TerrainTool* CreateStrip(Transform& parent, const StripRecipe& strip);

    void Fields(FieldVisitor& f) override;

    void Generate();
    // Removes the root's "Terrain" and "Background" at once.
    void Clear();

    // GlobalParentTarget when set, otherwise this tool's own transform.
    Transform* Root() const;
    void CreateFolders();
    void BuildTerrain();
    void GenerateRiver();
    void GenerateRiverEndCaps(float centerX);
    void CreateRiverCap(const std::string& name, float centerX, float zPos, float width, bool facePositive);
    void GenerateBackground();
    // A wall from a to b (along z when vertical, else along x) at fixedPos on the other axis.
    void BuildLine(float a, float b, float fixedPos, bool facePositive, const std::string& name, bool vertical);
    void BuildStrip(const std::vector<glm::vec3>& points, const std::string& name, bool facePositive);
    void ApplyShadowSettings(SceneObject& object) const;

    Transform* terrainFolder() const { return terrainParent_.get(); }
    Transform* backgroundFolder() const { return backgroundParent_.get(); }
    const std::shared_ptr<Mesh>& grassMesh() const { return grassMesh_; }

private:
    // Under folder, drawn with material and, unless told otherwise, colliding with the same mesh.
    SceneObject* CreateMeshObject(const std::string& name, Transform& folder, std::shared_ptr<Mesh> mesh,
                                  const std::shared_ptr<Material>& material, bool collides = true) const;

    Ref<Transform> terrainParent_;
    Ref<Transform> backgroundParent_;
    std::shared_ptr<Mesh> grassMesh_;
};

}  // namespace ic
