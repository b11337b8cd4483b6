/*
 * Keeps a road node's outgoing links and edits them. A two-way link is two entries, one in each
 * node, because a search follows only the list of the node it stands on. ConnectTo, DisconnectFrom
 * and the destructor each empty the manager's packed graph, so the next search sees the change;
 * DoAutoConnect links through ConnectTo and gets this with it.
 */
#include "navigation/GPSNode.h"

#include "platform/core/Scene.h"

#include <algorithm>
#include <cmath>

#include "navigation/GPSManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/HubRegistry.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"

namespace ic {

IC_REGISTER_COMPONENT(GPSNode);

namespace {
constexpr bool kVisualsShown = true;
const HubRegistry::Registrar kRegistered{[] { GPSNode::showGPSVisuals = kVisualsShown; }};
}  // namespace

bool GPSNode::showGPSVisuals = kVisualsShown;

void GPSNode::Connection::Fields(FieldVisitor& f) {
    f("targetNode", targetNode);
    f("bidirectional", bidirectional);
}

void GPSNode::Fields(FieldVisitor& f) {
    f("nodeID", nodeID);
    f("isConnector", isConnector);
    f("connections", connections);
    f("autoConnect", autoConnect);
}

// Every way a node goes ends here, including nodes that never woke.
GPSNode::~GPSNode() { GPSManager::GraphChanged(); }

glm::vec3 GPSNode::position() const { return transform().position(); }

bool GPSNode::HasEntryTo(const GPSNode* target) const {
    return std::any_of(connections.begin(), connections.end(),
                       [target](const Connection& c) { return c.targetNode.get() == target; });
}

// An entry already there is left alone, so connecting twice adds nothing.
void GPSNode::ConnectTo(GPSNode* target, bool bidirectional) {
    if (!target || target == this) return;
    GPSManager::GraphChanged();
    if (!HasEntryTo(target)) connections.push_back({target, bidirectional});
    if (!bidirectional) return;
    if (!target->HasEntryTo(this)) target->connections.push_back({this, true});
}

void GPSNode::DisconnectFrom(GPSNode* target) {
    // With no target this drops the entries whose node is missing or destroyed.
    GPSManager::GraphChanged();
    std::erase_if(connections, [target](const Connection& c) { return c.targetNode.get() == target; });
    // The way back goes too, whatever the entries' bidirectional flags say.
    if (target) std::erase_if(target->connections, [this](const Connection& c) { return c.targetNode.get() == this; });
}

void GPSNode::DoAutoConnect() {
    // New links copy the direction of the first existing one; a node without links makes one-way
    // links.
    const bool flag = connections.empty() ? false : connections.front().bidirectional;
    const glm::vec3 centre = position();
    // A box of 10 by 2 by 10 reaches 5, 1 and 5 from the centre: a node 4 away but 1.5 higher is
    // outside.
    const glm::vec3 half = autoConnectBoxSize * 0.5f;
    const Transform* ownParent = transform().parent();
    // The node's own scene: the graph is linked while its scene is authored, before it runs.
    const Scene* scene = sceneObject().scene();
    if (!scene) return;
    for (SceneObject* object : scene->AllObjects(false)) {
        for (GPSNode* other : object->GetComponents<GPSNode>()) {
            // Nodes under the same parent are passed over, so this joins separate groups; nodes
            // without a parent count as one group.
            if (other == this || other->transform().parent() == ownParent) continue;
            const glm::vec3 d = other->position() - centre;
            const bool inside = std::abs(d.x) <= half.x && std::abs(d.y) <= half.y && std::abs(d.z) <= half.z;
            if (inside && !HasEntryTo(other)) ConnectTo(other, flag);
        }
    }
}

}  // namespace ic
