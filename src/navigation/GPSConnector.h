#pragma once

#include "platform/core/Component.h"

namespace ic {

class GPSNode;

// The parent of one road chain: numbers, names and links the chain's nodes
// (its children, in driving order).
class GPSConnector : public Component {
    IC_COMPONENT(GPSConnector)
public:
    float maxConnectionDistance = 40.0f;
    bool bidirectional = true;
    bool enableAutoConnectAtEnds = true;
    int totalNodesFound = 0;

    void Fields(FieldVisitor& f) override;

    void ConnectAllChildNodes();
    void DisconnectAllChildNodes();
};

}  // namespace ic
