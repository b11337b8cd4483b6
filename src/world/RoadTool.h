#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/AssetRef.h"

namespace ic {

class Material;

// Authoring tool: turns a row of control points into a road with dirt shoulders,
// terrain slopes with building shelves, and background walls, all with colliders.
// The control points are the children of the root's "Node" folder; everything built
// goes under its "Mesh" folder. The root is GlobalParentTarget when set, otherwise
// the tool's parent, otherwise the tool's own object.
//
// To build a road: add a RoadTool to an object under the road's root, AddControlPoint
// at each world position in order, then ReloadNodesFromFolderTarget(true, false).
class RoadTool : public Component {
    IC_COMPONENT(RoadTool)
public:
    static constexpr const char* CATEGORY_NAME = "Road";
    static constexpr const char* kNodeFolder = "Node";
    static constexpr const char* kMeshFolder = "Mesh";
    // The outer dirt edge lies roadRaiseHeight times this below the asphalt edge.
    static constexpr float DirtDropFactor = 1.0f;

    // Shared authoring root for every tool; set by the authoring program only.
    static Ref<Transform> GlobalParentTarget;

    bool generateTerrain = true;
    float roadWidth = 10;
    float dirtWidth = 0.5f;
    float terrainWidth = 200;  // from the outer dirt edge outwards, each side
    float roadRaiseHeight = 0.2f;
    AssetRef<Material> roadMaterial;
    AssetRef<Material> dirtMaterial;
    AssetRef<Material> terrainMaterial;
    AssetRef<Material> backgroundMaterial;
    PhysicMaterial dirtPhysicMaterial;
    PhysicMaterial terrainPhysicMaterial;
    bool editMode = false;
    bool meshBaked = false;
    glm::vec2 uvScaleRoad{10, 4};  // across, along
    glm::vec2 uvScaleDirt{10, 10};
    glm::vec2 uvScaleTerrain{200, 200};
    glm::vec2 uvScaleBackground{1, 5};  // height, along
    bool generateBackground = true;
    float backgroundHeight = 20;
    float backgroundVerticalOffset = -5;  // the wall's foot against the terrain edge
    bool backgroundEdgePad = true;
    float backgroundPadWidth = 8;
    float maxIncline = 5;  // degrees, 0 to 8
    int splineSamplesPerSegment = 20;  // 2 to 80
    float splineResampleStep = 2;  // metres; 0 keeps the spline samples
    float roadLength = 0;  // of the last built centre line
    std::vector<Ref<Transform>> controlPoints;
    // Edge lines of the last terrain build, in world space; the walls stand on the last two.
    std::vector<glm::vec3> terrainOuterLeft;
    std::vector<glm::vec3> terrainOuterRight;
    std::vector<glm::vec3> terrainInnerLeft;
    std::vector<glm::vec3> terrainInnerRight;
    std::vector<glm::vec3> terrainBgOuterLeft;
    std::vector<glm::vec3> terrainBgOuterRight;
    float variationAmplitude = 100;
    float variationAlongScale = 300;
    float variationLateralScale = 80;
    float terrainEdgeFalloff = 8;
    int noiseSeed = 3242;  // the right side uses this + 97
    float layer2Weight = 0.369f;  // share of the three-times-finer noise, 0 to 1
    bool flatPad = true;
    float padWidth = 6;
    float padOffset = 0;
    // Kept for scenes that set it; the shelves use the terrain material.
    AssetRef<Material> padMaterialOverride;
    bool useFlatEndcaps = true;  // level terrain where the road meets a city
    float flatLength = 30;
    float flatEase = 15;

    void Fields(FieldVisitor& f) override;

    // Re-reads controlPoints from the "Node" folder and, if asked, builds the road;
    // a failed build is logged. pingNodeFolder is for an editor's highlight and has no
    // effect in the authoring program.
    void ReloadNodesFromFolderTarget(bool regenerate, bool pingNodeFolder);
    // Rebuilds everything under "Mesh" from controlPoints (at least 2).
    void GenerateRoad();
    // Removes what was built and forgets the edge lines; the control points stay.
    void ClearMesh();
    // A new last child of the "Node" folder at this world position (not yet in controlPoints).
    Transform* AddControlPoint(const glm::vec3& worldPosition);

    Transform* GetRootParent() const;
    // A direct child of the root by name; none when missing.
    Transform* FindFolder(std::string_view name) const;
    Transform* GetOrCreateFolder(std::string_view name) const;
    static void ClearChildren(Transform& folder);

    // The smoothed, evenly spaced and grade-limited centre line, cached until a control
    // point moves or a setting that shapes it changes.
    std::vector<glm::vec3> GetSampledCenterLine();
    std::vector<glm::vec3> SampleSplineCatmullRomFromTransforms(const std::vector<Ref<Transform>>& points,
                                                                int samplesPerSegment) const;

    void CreateRoadAndDirtMeshesSeparated(const std::vector<glm::vec3>& points, Transform& meshFolder);
    void CreateTerrainMesh(const std::vector<glm::vec3>& points, Transform& meshFolder);
    void CreateBackgroundMesh(const std::vector<glm::vec3>& points, Transform& meshFolder);
    void CreateBackgroundStrip(Transform& meshFolder, const glm::vec3& pivot, bool isLeft);

    // Height added to the terrain's outer edge by two layers of noise.
    float TerrainYOffset(float alongMeters, float lateralMeters, bool isLeft) const;
    // 0 on the level stretches at both road ends, easing to 1 between them.
    float EndcapFactor(float s, float totalLen) const;

private:
    void ClearEdgeLines();
    void ForgetCenterLine();
    int CenterLineHash() const;

    std::optional<std::vector<glm::vec3>> cachedCenter_;
    int cacheHash_ = 0;
};

}  // namespace ic
