#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"

namespace ic {

class GPSNode;

// Authoring helper: links a newly placed node to its nearest existing node.
class GPSTool : public Component {
    IC_COMPONENT(GPSTool)
public:
    enum class ConnectionType { OneWay = 0, TwoWay = 1 };

    static constexpr const char* CATEGORY_NAME = "GPS";
    // The shared authoring root; set by the authoring program only.
    static Ref<Transform> GlobalParentTarget;
    ConnectionType defaultConnectionType = ConnectionType::OneWay;
    bool editMode = false;

    void Fields(FieldVisitor& f) override;

    Transform* GetRoot() const;
    GPSNode* FindNearestNode(const glm::vec3& pos, const GPSNode* exclude) const;
    void AutoConnectNode(GPSNode* newNode);
    // Reversing the graph is not something the game needs: it does nothing.
    void ReverseAllGPS() {}
};

template <>
struct FieldEnum<GPSTool::ConnectionType>
    : FieldEnumRange<GPSTool::ConnectionType::OneWay, GPSTool::ConnectionType::TwoWay> {};

}  // namespace ic
