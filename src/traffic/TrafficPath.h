#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"

namespace ic {

// One traffic lane: its nodes (child objects) in driving order and the lanes
// a car may go on to after the last one.
class TrafficPath : public Component {
    IC_COMPONENT(TrafficPath)
public:
    enum class TrafficDirection { LeftHand = 0, RightHand = 1 };

    // Lanes further than this from a lane's end do not continue it.
    static constexpr float kNextPathReach = 25.0f;

    TrafficDirection trafficDirection = TrafficDirection::LeftHand;
    std::vector<Ref<Transform>> waypoints;
    bool autoNextPath = false;
    std::vector<Ref<TrafficPath>> nextPaths;
    bool skipEndpoints = true;
    int skipStartNodes = 1;
    int skipEndNodes = 1;
    bool alignToPathDirection = true;
    bool editMode = false;

    void Fields(FieldVisitor& f) override;
    void Start() override;

    // Whether a car may be placed on node i: never on the skipped nodes at either end.
    bool IsSpawnableIndex(int i) const;
    // How a car placed on that node faces.
    glm::quat GetPathRotationAt(int index) const;
    // Adds every lane of the same name whose first node lies within reach of this lane's last one.
    void AutoFindNextPaths_ExactName();

private:
    Transform* NodeAt(int index) const;
};

template <>
struct FieldEnum<TrafficPath::TrafficDirection>
    : FieldEnumRange<TrafficPath::TrafficDirection::LeftHand, TrafficPath::TrafficDirection::RightHand> {};

}  // namespace ic
