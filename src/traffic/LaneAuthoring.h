#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "traffic/TrafficMultiPathTool.h"

namespace ic {

class TrafficPath;
class Transform;

// For the world generator: a numbered lane tool under parent (a root object
// when none) with lanes built along a centre line given in world coordinates.
TrafficMultiPathTool& BuildLanes(Transform* parent, const std::vector<glm::vec3>& worldCentreLine, int laneCount,
                                 float laneSpacing, TrafficMultiPathTool::LaneFlowMode flow);
// Rebuilds and removes the tool, leaving plain lanes; returns them, left to right.
std::vector<TrafficPath*> FinishLanes(TrafficMultiPathTool& tool);

}  // namespace ic
