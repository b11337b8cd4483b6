#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/render/AssetRef.h"
#include "world/PolygonTriangulator.h"

namespace ic {

class Material;
class Mesh;

// Authoring tool for areas beside the roads (yards, rest areas, depots): a polygon
// becomes a flat floor with a collider and a fence of repeated pieces along its
// edges, with gates left open. Each area is "POI_<n>" in the root's "POI" folder and
// holds "Floor" and "Fence" (whose "Pieces" are the single fence pieces).
//
// To make an area: AddArea({corners in world space, gate edges, floor material, fence template}).
// It takes the next free "POI_<n>", puts its origin in the first gate and builds and merges the fence.
class POITool : public Component {
    IC_COMPONENT(POITool)
public:
    using Triangulator = PolygonTriangulator;

    // A polygon edge between corners i and j, whichever way round.
    struct GateEdge {
        int i = 0;
        int j = 0;
        bool Joins(int a, int b) const { return (i == a && j == b) || (i == b && j == a); }
        void Fields(FieldVisitor& f);
    };

    struct AreaRecipe {
        std::vector<glm::vec3> worldPoints;  // the corners in order; the last joins the first
        std::vector<GateEdge> gateEdges;
        std::shared_ptr<Material> material;
        SceneObject* fenceTemplate = nullptr;  // none: no fence
    };

    static constexpr const char* CATEGORY_NAME = "POI";
    static constexpr const char* GROUP_PREFIX = "POI_";
    static constexpr const char* kFloorMeshName = "POI_Floor_Mesh";
    static constexpr const char* kFenceMeshName = "POI_Fence_Mesh";

    // Shared authoring root for every tool; set by the authoring program only.
    static Ref<Transform> GlobalParentTarget;

    AssetRef<Material> material;
    float groundOffset = 0.03f;  // floor height in the area's own space
    bool useFence = true;
    // One fence piece; its local z axis runs along the fence.
    Ref<SceneObject> fencePrefab;
    std::vector<GateEdge> gateEdges;
    // The current area's corners in its own space.
    std::vector<glm::vec3> controlPoints;
    bool editGateEdges = false;
    bool editMode = false;
    Ref<Transform> currentPOI;
    int savedGroupIndex = 0;
    std::vector<std::string> floorAssetPaths;
    std::vector<std::string> fenceAssetPaths;
    std::vector<Ref<SceneObject>> combinedObjects;

    void Fields(FieldVisitor& f) override;

    Transform* AddArea(const AreaRecipe& area);

    // GlobalParentTarget when set, otherwise this tool's own transform.
    Transform* ContainerRoot() const;
    Transform* TryGetCategoryFolder() const;
    Transform* GetOrCreateCategoryFolder() const;
    // The n of "POI_<n>"; -1 for any other name or a negative n.
    static int ParseIndexFromName(std::string_view name);
    int FindFirstFreeIndex() const;
    // Areas in index order first, anything else after them.
    void SortContainersByIndex() const;
    Transform* FindContainerWithMaxIndex() const;

    // The current area with its "Floor" and "Fence" children made; none without one.
    Transform* EnsurePOIChildren();
    // Rebuilds the current area's floor; fences are built only by GenerateFence.
    void UpdateMesh();
    // The polygon's floor at this height; none for fewer than 3 corners.
    static std::shared_ptr<Mesh> GenerateFloorMesh(const std::vector<glm::vec3>& points, float ground);
    void GenerateFence(Transform* fenceRoot);
    // Merges the pieces into one mesh drawn and collided by fenceRoot itself.
    void CombineFence(Transform* fenceRoot) const;
    // Removes the pieces and the merged mesh, so a new fence starts clean.
    static void ClearFence(Transform* fenceRoot);

    // Moves the area's origin to this local point, keeping the polygon where it is.
    void ShiftPivotToLocal(glm::vec3 newPivotLocal);
    void RecenterContainerPivotToFirstNode();
    // Origin in the middle of the first gate; on the first corner when there is none.
    void CenterPivot();
};

}  // namespace ic
