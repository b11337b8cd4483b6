#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace ic {

// One node of the GPS road graph. It stores its own outgoing edges; the graph
// is authored with the scene and never changes during play.
class GPSNode : public Component {
    IC_COMPONENT(GPSNode)
public:
    struct Connection {
        Ref<GPSNode> targetNode;
        bool bidirectional = false;
        void Fields(FieldVisitor& f);
    };

    ~GPSNode() override;

    int nodeID = -1;
    bool isConnector = false;
    // Edited through ConnectTo/DisconnectFrom; code that edits the list itself calls
    // GPSManager::GraphChanged() afterwards.
    std::vector<Connection> connections;
    bool autoConnect = false;
    static constexpr glm::vec3 autoConnectBoxSize{10.0f, 2.0f, 10.0f};
    static constexpr glm::vec3 gizmoOffset{0.0f, 0.5f, 0.0f};
    static bool showGPSVisuals;

    void Fields(FieldVisitor& f) override;

    void ConnectTo(GPSNode* target, bool bidirectional);
    void DisconnectFrom(GPSNode* target);
    void DoAutoConnect();

    glm::vec3 position() const;
    bool HasEntryTo(const GPSNode* target) const;

private:
    friend class GPSManager;
    // Scratch of a path search, cleared again when the search ends: marks on the nodes
    // walk the graph far faster than a map from node to node.
    bool searchSeen_ = false;
    GPSNode* searchParent_ = nullptr;
};

}  // namespace ic
