#pragma once

#include <regex>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "traffic/TrafficPath.h"

namespace ic {

// Authoring tool: turns a drawn centre line into parallel lanes with evenly
// spaced nodes, offset sideways and optionally opposed for a two-way road,
// named by their side so that consecutive road pieces link up by name. Once
// finished it removes itself and leaves plain lanes behind.
class TrafficMultiPathTool : public Component {
    IC_COMPONENT(TrafficMultiPathTool)
public:
    enum class LaneFlowMode { OneWay = 0, TwoWay = 1 };
    enum class RoadSideMode { LeftHand = 0, RightHand = 1 };

    int laneCount = 2;  // at least 1
    float laneSpacing = 4.0f;
    float nodeSpacing = 5.0f;  // must be positive
    float globalOffset = 0.0f;  // positive: to the right of the drawing direction
    RoadSideMode roadSide = RoadSideMode::RightHand;
    LaneFlowMode laneFlow = LaneFlowMode::OneWay;
    bool rightSideGoesBackward = true;
    TrafficPath::TrafficDirection childTrafficDirection = TrafficPath::TrafficDirection::LeftHand;
    bool editMode = false;
    std::vector<glm::vec3> controlPoints;  // the tool's local space, in drawing order
    float tangentSmooth = 0.15f;
    static constexpr float Y_OFFSET = 0.0f;

    // "MultiTraffic 12", capturing the number.
    static const std::regex& rxMulti();
    // "MultiTraffic" alone or with a number in parentheses, as a copied object is named.
    static const std::regex& rxBase();

    void Fields(FieldVisitor& f) override;

    void RebuildAllLanes();
    // Rebuilds, then removes this component at once, leaving the lanes.
    void FinishAndRemoveSelf();
    void EnsureAutoNumber();

    std::string GetLaneName(int i) const;
    SceneObject& EnsureLaneGO(int laneIndex);
    void BuildTrafficPath(SceneObject& laneGo, const std::vector<glm::vec3>& worldPts);
    void CleanupExtraLanes();
    std::vector<glm::vec3> ToWorld(const std::vector<glm::vec3>& locals) const;

    // A point every `spacing` units of path length, plus the last point; empty
    // for fewer than two points or a spacing that is not positive.
    static std::vector<glm::vec3> ResampleEvenly(const std::vector<glm::vec3>& pts, float spacing);
    // Each point moved sideways, positive to the right of the direction of travel.
    static std::vector<glm::vec3> OffsetPolyline(const std::vector<glm::vec3>& center, float offset, float smooth);

private:
    // A spacing that is not positive would never finish resampling: refused,
    // with one warning until it is mended.
    bool RefuseNodeSpacing();

    bool spacingWarned_ = false;
};

template <>
struct FieldEnum<TrafficMultiPathTool::LaneFlowMode>
    : FieldEnumRange<TrafficMultiPathTool::LaneFlowMode::OneWay, TrafficMultiPathTool::LaneFlowMode::TwoWay> {};

template <>
struct FieldEnum<TrafficMultiPathTool::RoadSideMode>
    : FieldEnumRange<TrafficMultiPathTool::RoadSideMode::LeftHand, TrafficMultiPathTool::RoadSideMode::RightHand> {};

}  // namespace ic
