#include "tools/world/GpsChains.h"

#include <algorithm>

#include "navigation/GPSConnector.h"
#include "navigation/GPSNode.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tools/world/Polyline.h"

namespace ic::author {

GpsChains::GpsChains(Transform& parent) : parent_(parent) {}

void GpsChains::AddChain(const std::string& name, const std::vector<glm::vec3>& centre) {
    SceneObject* chain = SceneObject::Create("GPS_" + name, &parent_);
    const std::vector<glm::vec3> points = Polyline(centre).Spaced(kNodeSpacing);
    // Each node links its neighbours only: a link skipping nodes would make every
    // node a junction to the road band builder and let routes cut corners.
    const float spacing = Polyline(centre).length() / static_cast<float>(std::max<size_t>(points.size() - 1, 1));
    chain->AddComponent<GPSConnector>()->maxConnectionDistance = spacing * 1.5f;
    for (const glm::vec3& p : points) {
        SceneObject* node = SceneObject::Create("GPS_Node", &chain->transform());
        node->transform().SetPosition(p);
        node->AddComponent<GPSNode>();
        ++nodes_;
    }
}

void GpsChains::Connect() {
    for (GPSConnector* chain : parent_.sceneObject().GetComponentsInChildren<GPSConnector>()) chain->ConnectAllChildNodes();
    for (GPSNode* node : parent_.sceneObject().GetComponentsInChildren<GPSNode>()) {
        if (node->autoConnect) node->DoAutoConnect();
    }
}

}  // namespace ic::author
