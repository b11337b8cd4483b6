/*
 * Turns local control points into lane objects: the points go to world space, are resampled
 * evenly, shifted sideways once per lane and written out as child nodes. Lane names tie the steps
 * together, since GetLaneName decides which child is reused, which is surplus and which is closed
 * for editing at the end. A rebuild replaces the nodes but keeps lane objects whose names still
 * apply. Finishing rebuilds once more and then destroys the tool component.
 */
#include "traffic/TrafficMultiPathTool.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Maths.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "traffic/TrafficNode.h"

namespace ic {

IC_REGISTER_COMPONENT(TrafficMultiPathTool);

namespace {
// The sideways distance under which a lane counts as the centre lane.
constexpr float kCentreTolerance = 0.0001f;

// The number of a "MultiTraffic N" name; 0 for one too large to count on from.
int NameNumber(const std::ssub_match& digits) {
    int value = 0;
    const std::string text = digits.str();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // INT_MAX is excluded because EnsureAutoNumber adds one to the result. "MultiTraffic
    // 2147483647" therefore counts as 0, as does a number that from_chars reports as out of range.
    return error == std::errc() && end == text.data() + text.size() && value < INT_MAX ? value : 0;
}
}  // namespace

const std::regex& TrafficMultiPathTool::rxMulti() {
    static const std::regex rx(R"(^MultiTraffic\s+(\d+)$)");
    return rx;
}

const std::regex& TrafficMultiPathTool::rxBase() {
    static const std::regex rx(R"(^MultiTraffic(\s*\(\d+\))?$)");
    return rx;
}

void TrafficMultiPathTool::Fields(FieldVisitor& f) {
    f("laneCount", laneCount);
    f("laneSpacing", laneSpacing);
    f("nodeSpacing", nodeSpacing);
    f("globalOffset", globalOffset);
    f("roadSide", roadSide);
    f("laneFlow", laneFlow);
    f("rightSideGoesBackward", rightSideGoesBackward);
    f("childTrafficDirection", childTrafficDirection);
    f("editMode", editMode);
    f("controlPoints", controlPoints);
    f("tangentSmooth", tangentSmooth);
}

bool TrafficMultiPathTool::RefuseNodeSpacing() {
    // Written as a positive test so that NaN is refused as well. A valid spacing also rearms the
    // warning for the next bad value.
    if (nodeSpacing > 0.0f) {
        spacingWarned_ = false;
        return false;
    }
    if (!spacingWarned_) {
        Log::Warning("[TrafficMultiPathTool] " + name() + ": nodeSpacing must be positive, lanes not rebuilt");
        spacingWarned_ = true;
    }
    return true;
}

void TrafficMultiPathTool::RebuildAllLanes() {
    if (controlPoints.size() < 2 || RefuseNodeSpacing()) return;
    // Resampling happens after the conversion, so nodeSpacing is measured in world units whatever
    // the tool's own scale.
    const std::vector<glm::vec3> centre = ResampleEvenly(ToWorld(controlPoints), nodeSpacing);
    // Control points that all coincide leave just the starting point, which gives no direction to
    // offset against.
    if (centre.size() < 2) {
        Log::Warning("[TrafficMultiPathTool] " + name() + ": the centre line has no length, lanes not rebuilt");
        return;
    }
    for (int i = 0; i < laneCount; ++i) {
        // Centres the lanes on the drawn line: three lanes give -1, 0 and 1, two give -0.5 and
        // 0.5. With a laneSpacing of 4 the two lanes lie at -2 and 2 before globalOffset is added.
        const float fromCentre = static_cast<float>(i) - static_cast<float>(laneCount - 1) * 0.5f;
        const float offset = fromCentre * laneSpacing + globalOffset;
        std::vector<glm::vec3> lane = OffsetPolyline(centre, offset, tangentSmooth);
        // Must come before the reversal below, because index k matches the centre line only in
        // drawing order.
        for (size_t k = 0; k < lane.size(); ++k) lane[k].y = centre[std::min(k, centre.size() - 1)].y + Y_OFFSET;
        if (laneFlow == LaneFlowMode::TwoWay) {
            // The side is judged without globalOffset, so shifting the whole road leaves its
            // directions alone: with an offset of 10 the left lane lies at 8 but still counts as
            // -2. A lane on the centre keeps the drawing direction.
            const float side = offset - globalOffset;
            const bool backward = (side > kCentreTolerance && rightSideGoesBackward) ||
                                  (side < -kCentreTolerance && !rightSideGoesBackward);
            if (backward) std::reverse(lane.begin(), lane.end());
        }
        SceneObject& laneGo = EnsureLaneGO(i);
        BuildTrafficPath(laneGo, lane);
        laneGo.GetComponent<TrafficPath>()->trafficDirection = childTrafficDirection;
    }
    CleanupExtraLanes();
}

void TrafficMultiPathTool::FinishAndRemoveSelf() {
    // Keep the tool, and with it the centre line, until the spacing is mended.
    if (RefuseNodeSpacing()) return;
    RebuildAllLanes();
    for (int i = 0; i < laneCount; ++i) {
        if (Transform* lane = transform().Find(GetLaneName(i))) {
            if (auto* path = lane->GetComponent<TrafficPath>()) path->editMode = false;
        }
    }
    // Only the component goes; the scene object stays as the lanes' parent. No member may be
    // touched after this call.
    DestroyImmediate(this);
}

void TrafficMultiPathTool::EnsureAutoNumber() {
    const Transform* parent = transform().parent();
    if (!parent) return;
    const std::string& own = sceneObject().name();
    const bool numbered = std::regex_match(own, rxMulti());
    if (!numbered && !std::regex_match(own, rxBase())) return;
    int highest = 0;
    for (const Transform* sibling : parent->children()) {
        std::smatch match;
        if (std::regex_match(sibling->sceneObject().name(), match, rxMulti())) {
            // The tool's own number is among those counted here, since it is one of the parent's
            // children.
            highest = std::max(highest, NameNumber(match[1]));
        }
    }
    // A numbered name is kept while the parent's subtree holds no more than one tool. Otherwise
    // this tool moves past the highest number: of 1 and 3, a call on the second makes it 4.
    if (numbered && parent->sceneObject().GetComponentsInChildren<TrafficMultiPathTool>().size() <= 1) return;
    sceneObject().SetName("MultiTraffic " + std::to_string(highest + 1));
}

std::string TrafficMultiPathTool::GetLaneName(int i) const {
    // The signed distance from the middle gives side and rank, counted outwards. Four lanes give
    // -1.5, -0.5, 0.5 and 1.5, hence TrafficLeft2, TrafficLeft1, TrafficRight1 and TrafficRight2;
    // three give TrafficLeft1, Traffic and TrafficRight1.
    const float c = static_cast<float>(i) - static_cast<float>(laneCount - 1) / 2.0f;
    if (laneCount == 1 || std::abs(c) < 0.001f) return "Traffic";
    const std::string side = c < 0.0f ? "TrafficLeft" : "TrafficRight";
    if (laneCount == 2) return side;
    return side + std::to_string(maths::CeilToInt(std::abs(c)));
}

SceneObject& TrafficMultiPathTool::EnsureLaneGO(int laneIndex) {
    const std::string laneName = GetLaneName(laneIndex);
    // Reusing a child of that name keeps its TrafficPath, so references to the lane and its other
    // settings outlive a rebuild.
    Transform* found = transform().Find(laneName);
    SceneObject* lane = found ? &found->sceneObject() : SceneObject::Create(laneName, &transform());
    if (!lane->GetComponent<TrafficPath>()) lane->AddComponent<TrafficPath>();
    return *lane;
}

void TrafficMultiPathTool::BuildTrafficPath(SceneObject& laneGo, const std::vector<glm::vec3>& worldPts) {
    if (worldPts.empty()) return;
    Transform& lane = laneGo.transform();
    // The lane moves to its first point before any node is placed, because the nodes' local
    // positions are computed from the lane's transform. Moving it later would drag them along.
    lane.SetPositionAndRotation(worldPts[0], transform().rotation());
    auto* path = laneGo.GetComponent<TrafficPath>();
    if (!path) path = laneGo.AddComponent<TrafficPath>();
    // A copy of the list, since destroying a child changes the one being walked. Whatever hangs
    // under the lane is removed, not just nodes.
    const std::vector<Transform*> oldNodes = lane.children();
    for (Transform* node : oldNodes) DestroyImmediate(&node->sceneObject());
    path->waypoints.clear();
    for (size_t k = 0; k < worldPts.size(); ++k) {
        SceneObject* node = SceneObject::Create("Node" + std::to_string(k + 1), &lane);
        node->transform().SetLocalPosition(lane.InverseTransformPoint(worldPts[k]));
        node->AddComponent<TrafficNode>();
        // Waypoints follow worldPts, so a reversed lane has Node1 at the far end of the drawing.
        path->waypoints.emplace_back(&node->transform());
    }
}

void TrafficMultiPathTool::CleanupExtraLanes() {
    std::set<std::string> wanted;
    for (int i = 0; i < laneCount; ++i) wanted.insert(GetLaneName(i));
    // Collected first and destroyed afterwards, so the child list does not change during the walk.
    // Going from three lanes to two drops TrafficLeft1, Traffic and TrafficRight1, as two lanes
    // use names without numbers; a child that is no lane goes too.
    std::vector<SceneObject*> surplus;
    for (const Transform* child : transform().children()) {
        const std::string& childName = child->sceneObject().name();
        // "Lane " names come from an older layout of the tool.
        if (!wanted.contains(childName) || childName.starts_with("Lane ")) surplus.push_back(&child->sceneObject());
    }
    for (SceneObject* o : surplus) DestroyImmediate(o);
}

std::vector<glm::vec3> TrafficMultiPathTool::ToWorld(const std::vector<glm::vec3>& locals) const {
    std::vector<glm::vec3> world;
    world.reserve(locals.size());
    for (const glm::vec3& p : locals) world.push_back(transform().TransformPoint(p));
    return world;
}

std::vector<glm::vec3> TrafficMultiPathTool::ResampleEvenly(const std::vector<glm::vec3>& pts, float spacing) {
    if (pts.size() < 2 || !(spacing > 0.0f)) return {};
    std::vector<glm::vec3> out{pts[0]};
    // Length covered since the last point put out, carried across corners. With spacing 5 and
    // segments of 3 and 4, the first leaves 3 carried, then t is (5 - 3) / 4 = 0.5 and a point
    // falls 2 units into the second. The 2 units left over are carried on.
    float carried = 0.0f;
    for (size_t k = 1; k < pts.size(); ++k) {
        glm::vec3 a = pts[k - 1];
        const glm::vec3 b = pts[k];
        float seg = glm::distance(a, b);
        while (carried + seg >= spacing) {
            const float t = maths::Clamp01((spacing - carried) / seg);
            const glm::vec3 p = a + (b - a) * t;
            out.push_back(p);
            a = p;
            seg = glm::distance(a, b);
            carried = 0.0f;
        }
        carried += seg;
    }
    const glm::vec3 gap = out.back() - pts.back();
    // The comparison is on squared length, so an end within 0.01 units of the last point is not
    // added; it would make a tiny final segment.
    if (glm::dot(gap, gap) > 0.0001f) out.push_back(pts.back());
    return out;
}

std::vector<glm::vec3> TrafficMultiPathTool::OffsetPolyline(const std::vector<glm::vec3>& center, float offset,
                                                            float smooth) {
    const size_t n = center.size();
    std::vector<glm::vec3> out;
    out.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        const glm::vec3 next = k + 1 < n ? maths::Normalized(center[k + 1] - center[k]) : glm::vec3(0.0f);
        const glm::vec3 prev = k > 0 ? maths::Normalized(center[k] - center[k - 1]) : glm::vec3(0.0f);
        // Inside the line the edge turns only `smooth` of the way from the incoming
        // towards the outgoing direction; at the ends one segment gives the direction.
        const bool interior = k > 0 && k + 1 < n;
        // At either end one of the two directions is zero, so the sum is simply the other.
        const glm::vec3 tangent = interior ? maths::Slerp(prev, next, maths::Clamp01(smooth)) : next + prev;
        // Up cross forward points right: for travel along +z it gives +x. The result is horizontal
        // even on a slope, and normalizing it keeps the full offset there.
        const glm::vec3 right = maths::Normalized(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), tangent));
        out.push_back(center[k] + right * offset);
    }
    return out;
}

}  // namespace ic
