/*
 * Answers questions about a lane's nodes and links the lane to its successors. Node lookups go
 * through NodeAt, so the rotation code can ask for neighbours beyond either end. Linking happens
 * at Start when autoNextPath is set, and compares names and the gap between one lane's last node
 * and another's first.
 */
#include "traffic/TrafficPath.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"

namespace ic {

IC_REGISTER_COMPONENT(TrafficPath);

void TrafficPath::Fields(FieldVisitor& f) {
    f("trafficDirection", trafficDirection);
    f("waypoints", waypoints);
    f("autoNextPath", autoNextPath);
    f("nextPaths", nextPaths);
    f("skipEndpoints", skipEndpoints);
    f("skipStartNodes", skipStartNodes);
    f("skipEndNodes", skipEndNodes);
    f("alignToPathDirection", alignToPathDirection);
    f("editMode", editMode);
}

void TrafficPath::Start() {
    if (autoNextPath) AutoFindNextPaths_ExactName();
}

Transform* TrafficPath::NodeAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= waypoints.size()) return nullptr;
    return waypoints[static_cast<size_t>(index)].get();
}

bool TrafficPath::IsSpawnableIndex(int i) const {
    if (waypoints.empty()) return false;
    const int last = static_cast<int>(waypoints.size()) - 1;
    if (i < 0 || i > last) return false;
    if (!skipEndpoints) return true;
    // Clamping keeps oversized or negative skips within the lane. Six nodes with skips of 1 and 1
    // allow indices 1 to 4; two nodes with the same skips allow none.
    const int s = maths::Clamp(skipStartNodes, 0, last);
    const int e = maths::Clamp(skipEndNodes, 0, last);
    return s <= i && i <= last - e;
}

glm::quat TrafficPath::GetPathRotationAt(int index) const {
    const Transform* node = NodeAt(index);
    if (!node) return glm::identity<glm::quat>();
    if (!alignToPathDirection) return node->rotation();
    // Raw differences, so the longer neighbouring segment weighs more.
    glm::vec3 sum(0.0f);
    if (const Transform* next = NodeAt(index + 1)) sum += next->position() - node->position();
    if (const Transform* prev = NodeAt(index - 1)) sum += node->position() - prev->position();
    // The sum is tested by squared length, so anything up to 0.1 units is too short to give a
    // direction. That happens when neighbouring segments cancel out, as in a sharp turn back, and
    // the node's own rotation is used instead.
    if (glm::dot(sum, sum) > 0.01f) return maths::LookRotation(maths::Normalized(sum), {0.0f, 1.0f, 0.0f});
    return node->rotation();
}

void TrafficPath::AutoFindNextPaths_ExactName() {
    // Dead references are dropped first, while links already set by hand stay and are not added
    // twice.
    std::erase_if(nextPaths, [](const Ref<TrafficPath>& p) { return !p; });
    if (waypoints.empty() || !waypoints.back()) return;
    const glm::vec3 end = waypoints.back()->position();
    for (TrafficPath* other : FindObjectsOfType<TrafficPath>()) {
        if (other == this || other->name() != name()) continue;
        if (other->waypoints.empty() || !other->waypoints.front()) continue;
        // The distance is checked because separate roads may use the same lane names; a name match
        // alone would join them.
        if (glm::distance(end, other->waypoints.front()->position()) > kNextPathReach) continue;
        const bool listed = std::any_of(nextPaths.begin(), nextPaths.end(),
                                        [other](const Ref<TrafficPath>& p) { return p.get() == other; });
        if (!listed) nextPaths.emplace_back(other);
    }
}

}  // namespace ic
