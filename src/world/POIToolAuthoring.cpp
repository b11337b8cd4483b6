#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "world/POITool.h"

namespace ic {

Transform* POITool::AddArea(const AreaRecipe& area) {
    if (area.worldPoints.size() < 3) {
        Log::Warning("[POITool] An area needs at least 3 corners");
        return nullptr;
    }
    Transform* folder = GetOrCreateCategoryFolder();
    if (!folder) return nullptr;
    const std::string name = GROUP_PREFIX + std::to_string(FindFirstFreeIndex());
    Transform& container = SceneObject::Create(name, folder)->transform();
    container.SetPosition(area.worldPoints[0]);

    currentPOI = &container;
    controlPoints.clear();
    for (const glm::vec3& p : area.worldPoints) controlPoints.push_back(container.InverseTransformPoint(p));
    gateEdges = area.gateEdges;
    material.Set(area.material);
    fencePrefab = area.fenceTemplate;
    // Builds the floor as well.
    CenterPivot();

    Transform* fence = container.Find("Fence");
    GenerateFence(fence);
    CombineFence(fence);
    // The merged mesh draws and collides from here on; the pieces stay as the source of the next merge.
    if (Transform* pieces = fence->Find("Pieces")) pieces->sceneObject().SetActive(false);
    SortContainersByIndex();
    return &container;
}

}  // namespace ic
