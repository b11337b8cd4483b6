/*
 * Wraps the lane tool's life for callers in code: BuildLanes creates and fills a tool, and
 * FinishLanes lets it remove itself and gathers the lanes it leaves behind.
 */
#include "traffic/LaneAuthoring.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "traffic/TrafficPath.h"

namespace ic {

TrafficMultiPathTool& BuildLanes(Transform* parent, const std::vector<glm::vec3>& worldCentreLine, int laneCount,
                                 float laneSpacing, TrafficMultiPathTool::LaneFlowMode flow) {
    auto* tool = SceneObject::Create("MultiTraffic", parent)->AddComponent<TrafficMultiPathTool>();
    tool->EnsureAutoNumber();
    tool->laneCount = laneCount;
    tool->laneSpacing = laneSpacing;
    tool->laneFlow = flow;
    const Transform& place = tool->transform();
    // Control points are kept in the tool's local space, so the object must exist before they can
    // be converted.
    for (const glm::vec3& p : worldCentreLine) tool->controlPoints.push_back(place.InverseTransformPoint(p));
    tool->RebuildAllLanes();
    return *tool;
}

std::vector<TrafficPath*> FinishLanes(TrafficMultiPathTool& tool) {
    Transform& folder = tool.transform();
    std::vector<std::string> names;
    // Names are taken while the tool still exists; after FinishAndRemoveSelf only the folder's
    // transform is used. Rising indices run from left to right.
    for (int i = 0; i < tool.laneCount; ++i) names.push_back(tool.GetLaneName(i));
    tool.FinishAndRemoveSelf();
    std::vector<TrafficPath*> lanes;
    for (const std::string& laneName : names) {
        if (Transform* lane = folder.Find(laneName)) {
            if (auto* path = lane->GetComponent<TrafficPath>()) lanes.push_back(path);
        }
    }
    return lanes;
}

}  // namespace ic
