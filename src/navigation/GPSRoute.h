#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/render/AssetRef.h"

namespace ic {

class GPSNode;
class Material;
class MeshFilter;
class MeshRenderer;

// Shows the way to the GPS destination in the world: a flat ribbon just above
// the road from the vehicle through the path's nodes to the destination, arrows
// along it pointing the way, and one arrow riding above the vehicle. Ribbon
// vertices are world positions, so this object must stand at the origin,
// unrotated and unscaled.
class GPSRoute : public Component {
    IC_COMPONENT(GPSRoute)
public:
    float routeWidth = 2.0f;
    float yOffset = 0.2f;
    AssetRef<Material> routeMaterial;
    float arrivalDistance = 10.0f;
    // Both the route arrows and the vehicle's arrow; without it there are no arrows.
    Ref<SceneObject> arrowPrefab;
    float arrowSpacing = 15.0f;
    // Fits the template's own orientation after it is turned to its direction.
    glm::vec3 arrowRotationOffset{0.0f, 180.0f, 0.0f};

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void ClearRoute();
    void RequestPath();
    Transform* GetCurrentDestination() const;
    void FindPathCallback(const std::vector<GPSNode*>& path);
    void BuildMesh();
    void SpawnRouteArrows();
    void SpawnPlayerArrow();
    void UpdatePlayerArrow(Transform* player);

    const std::vector<glm::vec3>& waypoints() const { return waypoints_; }
    bool routeBuilt() const { return routeBuilt_; }
    std::vector<SceneObject*> routeArrows() const;
    SceneObject* playerArrow() const { return playerArrow_.get(); }

private:
    static Transform* Vehicle();
    glm::quat ArrowRotation(const glm::vec3& direction) const;
    // The spacing the arrows stand at, or zero when there are none to place.
    float ArrowSpacing();
    void PlaceRouteArrow(size_t index, const glm::vec3& station, const glm::quat& rotation);
    // Destroys the route arrows from number `kept` on.
    void DropRouteArrows(size_t kept);
    // A failed search is retried every frame; its warning is told once per destination.
    void WarnOncePerDestination(const std::string& text, Transform* destination);

    Ref<SceneObject> playerArrow_;
    std::vector<glm::vec3> waypoints_;
    Ref<MeshFilter> meshFilter_;
    Ref<MeshRenderer> meshRenderer_;
    glm::vec3 lastDestinationPos_{0.0f};
    bool routeBuilt_ = false;
    std::vector<Ref<SceneObject>> routeArrows_;
    Ref<SceneObject> arrowsTemplate_;
    Ref<Transform> arrowFolder_;
    Ref<Transform> warnedDestination_;
    std::string warnedText_;
    bool spacingWarned_ = false;
};

}  // namespace ic
