/*
 * Lays one lane each way along a road's centre line. The line is first resampled to gaps of at
 * most 20 m, so a 250 m road gives 13 equal steps. The tool's settings go in before FinishLanes,
 * which returns the lanes to be set to find their next path.
 */
#include "tools/world/TrafficLanes.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tools/world/Polyline.h"
#include "traffic/LaneAuthoring.h"
#include "traffic/TrafficPath.h"

namespace ic::author {

void AddTrafficLanes(Transform& parent, const std::string& name, const std::vector<glm::vec3>& centre, float laneSpacing) {
    TrafficMultiPathTool& tool = BuildLanes(&parent, Polyline(centre).Spaced(20.0f), 2, laneSpacing,
                                            TrafficMultiPathTool::LaneFlowMode::TwoWay);
    tool.sceneObject().SetName("Lanes_" + name);
    tool.nodeSpacing = 10.0f;
    tool.roadSide = TrafficMultiPathTool::RoadSideMode::RightHand;
    // Driving on the right: the left lane runs against the drawing direction.
    tool.rightSideGoesBackward = false;
    tool.childTrafficDirection = TrafficPath::TrafficDirection::RightHand;
    for (TrafficPath* lane : FinishLanes(tool)) lane->autoNextPath = true;
}

}  // namespace ic::author
