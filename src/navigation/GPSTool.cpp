/*
 * Measures straight-line distances from a position to the GPSNode components under a root
 * transform, and links a new node to the closest one. The root is the tool's own transform until
 * the static GlobalParentTarget is set, which redirects the search to a named child of that
 * target.
 */
#include "navigation/GPSTool.h"

#include <limits>

#include <glm/geometric.hpp>

#include "navigation/GPSNode.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/HubRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace ic {

IC_REGISTER_COMPONENT(GPSTool);

Ref<Transform> GPSTool::GlobalParentTarget;

namespace {
// The target is static and outlives any one tool, so a reset function is registered for it.
const HubRegistry::Registrar kRegistered{[] { GPSTool::GlobalParentTarget.Reset(); }};
}  // namespace

void GPSTool::Fields(FieldVisitor& f) {
    f("defaultConnectionType", defaultConnectionType);
    f("editMode", editMode);
}

Transform* GPSTool::GetRoot() const {
    if (!GlobalParentTarget) return &transform();
    for (int i = 0; i < GlobalParentTarget->childCount(); ++i) {
        Transform* child = GlobalParentTarget->GetChild(i);
        if (child->name() == CATEGORY_NAME) return child;
    }
    return nullptr;
}

GPSNode* GPSTool::FindNearestNode(const glm::vec3& pos, const GPSNode* exclude) const {
    Transform* root = GetRoot();
    // A shared target without a matching child yields null, so the search falls back to this
    // tool's subtree.
    if (!root) root = &transform();
    GPSNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (GPSNode* node : root->sceneObject().GetComponentsInChildren<GPSNode>()) {
        // A new node already in the tree is at distance 0 from itself and would win.
        if (node == exclude) continue;
        const float d = glm::distance(pos, node->position());
        // Strictly less: of equally distant nodes the first one listed is kept.
        if (d < bestDistance) {
            bestDistance = d;
            best = node;
        }
    }
    return best;
}

void GPSTool::AutoConnectNode(GPSNode* newNode) {
    if (!newNode) return;
    GPSNode* nearest = FindNearestNode(newNode->position(), newNode);
    if (nearest) newNode->ConnectTo(nearest, defaultConnectionType == ConnectionType::TwoWay);
}

}  // namespace ic
