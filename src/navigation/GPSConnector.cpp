/*
 * Rebuilds one road chain's links from the distances between its child nodes. The linking pass
 * renumbers and empties the nodes, links the pairs within range, and sets the autoConnect flags
 * last, because those count the finished links. Both passes edit link lists directly, so they end
 * by making the GPS manager drop its packed graph.
 */
#include "navigation/GPSConnector.h"

#include <cstdio>

#include <glm/geometric.hpp>

#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace ic {

IC_REGISTER_COMPONENT(GPSConnector);

void GPSConnector::Fields(FieldVisitor& f) {
    f("maxConnectionDistance", maxConnectionDistance);
    f("bidirectional", bidirectional);
    f("enableAutoConnectAtEnds", enableAutoConnectAtEnds);
    f("totalNodesFound", totalNodesFound);
}

void GPSConnector::ConnectAllChildNodes() {
    const std::vector<GPSNode*> nodes = sceneObject().GetComponentsInChildren<GPSNode>();
    totalNodesFound = static_cast<int>(nodes.size());
    if (nodes.empty()) return;
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->nodeID = static_cast<int>(i);
        char name[32];
        std::snprintf(name, sizeof name, "GPS_Node_%02zu", i);
        nodes[i]->sceneObject().SetName(name);
        // Emptied before any pair is linked: ConnectTo also adds entries to later nodes, which
        // clearing inside the pair loop would drop again.
        nodes[i]->connections.clear();
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            // Each pair comes up once, so one-way links run from the lower number to the higher.
            // With a range of 40, nodes at 0, 30 and 60 along a line link 0-1 and 1-2, but not
            // 0-2.
            if (glm::distance(nodes[i]->position(), nodes[j]->position()) <= maxConnectionDistance) {
                nodes[i]->ConnectTo(nodes[j], bidirectional);
            }
        }
    }
    if (enableAutoConnectAtEnds) {
        // The first and last nodes are the chain's ends whatever their link count:
        // a densely noded road's ends hold two links and would never join.
        for (size_t i = 0; i < nodes.size(); ++i) {
            nodes[i]->autoConnect = nodes[i]->connections.size() < 2 || i == 0 || i + 1 == nodes.size();
        }
    }
    GPSManager::GraphChanged();
    Log::Info("GPSConnector: " + std::to_string(totalNodesFound) + " Node diproses. Nama & ID diperbarui.");
}

void GPSConnector::DisconnectAllChildNodes() {
    for (GPSNode* node : sceneObject().GetComponentsInChildren<GPSNode>()) {
        // Only the children's own lists are emptied; a link stored on a node outside this chain
        // stays.
        node->connections.clear();
        node->autoConnect = false;
    }
    GPSManager::GraphChanged();
}

}  // namespace ic
