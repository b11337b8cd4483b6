/*
 * Draws the way from the vehicle to the current destination and keeps it up to date. Update asks
 * for a path when the destination has moved or no route stands; RequestPath searches between the
 * nodes nearest to both ends and hands the result to FindPathCallback, which stores the waypoints
 * and then builds the ribbon and the arrows from them. routeBuilt_ turns true only at the end of
 * that chain, so a failed search is tried again on the next Update.
 */
#include "navigation/GPSRoute.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "navigation/RouteRibbon.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Maths.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace ic {

IC_REGISTER_COMPONENT(GPSRoute);

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// Arrows float this far above the ribbon.
constexpr float kArrowLift = 0.2f;
// The destination moved by more than this: a new route.
constexpr float kDestinationMoved = 0.1f;
// Arrows closer than about their own length merge into a stripe, and a tiny spacing
// would spawn thousands of them: spacings below this are raised to it.
constexpr float kMinArrowSpacing = 2.0f;
}  // namespace

void GPSRoute::Fields(FieldVisitor& f) {
    f("routeWidth", routeWidth);
    f("yOffset", yOffset);
    f("routeMaterial", routeMaterial);
    f("arrivalDistance", arrivalDistance);
    f("arrowPrefab", arrowPrefab);
    f("arrowSpacing", arrowSpacing);
    f("arrowRotationOffset", arrowRotationOffset);
}

void GPSRoute::Awake() {
    meshFilter_ = GetComponent<MeshFilter>();
    if (!meshFilter_) meshFilter_ = sceneObject().AddComponent<MeshFilter>();
    meshRenderer_ = GetComponent<MeshRenderer>();
    if (!meshRenderer_) meshRenderer_ = sceneObject().AddComponent<MeshRenderer>();
    if (routeMaterial) meshRenderer_->SetSharedMaterial(routeMaterial.shared());
    // Other cameras show or hide the route by this layer.
    if (const int gps = Layers::NameToLayer("GPS"); gps >= 0) sceneObject().SetLayer(gps);
    Transform& folder = SceneObject::Create("Arrows", &transform())->transform();
    folder.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    folder.SetLocalScale(glm::vec3(1.0f));
    arrowFolder_ = &folder;
    // Starts with the renderer off and no route, which makes Update ask for one if Start could
    // not.
    ClearRoute();
}

void GPSRoute::Start() {
    const GPSManager* gps = GPSManager::Instance;
    if (gps && gps->Player && GetCurrentDestination()) {
        RequestPath();
        // Asked for even when the search failed: the vehicle's arrow does not depend on a route.
        SpawnPlayerArrow();
    }
}

void GPSRoute::Update() {
    Transform* vehicle = Vehicle();
    Transform* destination = GetCurrentDestination();
    if (!vehicle || !destination) return;
    // Near the destination everything stays exactly as it is.
    if (glm::distance(vehicle->position(), destination->position()) <= arrivalDistance) return;
    // ClearRoute switches the renderer off; it comes back on here, once the vehicle is outside the
    // arrival distance.
    if (meshRenderer_ && !meshRenderer_->enabled()) meshRenderer_->SetEnabled(true);
    UpdatePlayerArrow(vehicle);
    // Measured against the place noted at the last request, so a new destination index is noticed
    // as well as a moved one. The vehicle's own movement starts no search: the ribbon keeps the
    // start it was built with.
    if (glm::distance(destination->position(), lastDestinationPos_) > kDestinationMoved) RequestPath();
    if (!routeBuilt_) RequestPath();
}

Transform* GPSRoute::Vehicle() {
    const GPSManager* gps = GPSManager::Instance;
    return gps && gps->Player ? &gps->Player->transform() : nullptr;
}

Transform* GPSRoute::GetCurrentDestination() const {
    GPSManager* gps = GPSManager::Instance;
    return gps ? gps->GetDestination(gps->currentDestinationIndex) : nullptr;
}

// The route arrows are destroyed, but the vehicle's arrow is only hidden and is shown again by
// UpdatePlayerArrow. With routeBuilt_ false, the next Update outside the arrival distance asks for
// a new route.
void GPSRoute::ClearRoute() {
    routeBuilt_ = false;
    waypoints_.clear();
    if (meshFilter_ && meshFilter_->sharedMesh()) meshFilter_->mesh()->Clear();
    if (meshRenderer_) meshRenderer_->SetEnabled(false);
    DropRouteArrows(0);
    if (playerArrow_) playerArrow_->SetActive(false);
}

void GPSRoute::RequestPath() {
    GPSManager* gps = GPSManager::Instance;
    Transform* vehicle = Vehicle();
    Transform* destination = GetCurrentDestination();
    if (!gps || !vehicle || !destination) return;
    // Noted before the search, so that a failed one also counts as an answer to the move.
    lastDestinationPos_ = destination->position();
    routeBuilt_ = false;
    GPSNode* start = gps->GetNearestNode(vehicle->position());
    GPSNode* goal = gps->GetNearestNode(destination->position());
    if (!start || !goal) {
        WarnOncePerDestination("GPSRoute: Start node atau end node tidak ditemukan.", destination);
        return;
    }
    const auto path = GPSManager::FindPath(start, goal);
    // Vehicle and destination nearest to one node is no route either.
    if (path && path->size() > 1) {
        FindPathCallback(*path);
    } else {
        WarnOncePerDestination("GPSRoute: Path tidak ditemukan.", destination);
    }
}

void GPSRoute::WarnOncePerDestination(const std::string& text, Transform* destination) {
    // Both must match to keep quiet: the same destination failing for another reason is told
    // again.
    if (warnedDestination_ == destination && warnedText_ == text) return;
    warnedDestination_ = destination;
    warnedText_ = text;
    Log::Warning(text);
}

void GPSRoute::FindPathCallback(const std::vector<GPSNode*>& path) {
    if (path.size() <= 1) return;
    // The waypoints come first, since BuildMesh and SpawnRouteArrows both read them.
    waypoints_.clear();
    for (const GPSNode* node : path) {
        if (node) waypoints_.push_back(node->position());
    }
    BuildMesh();
    SpawnRouteArrows();
    if (playerArrow_) {
        playerArrow_->SetActive(true);
    } else {
        SpawnPlayerArrow();
    }
    routeBuilt_ = true;
    // A later failure, even for the same destination, is news again.
    warnedDestination_ = nullptr;
    warnedText_.clear();
}

// A route of n waypoints makes n + 1 quads, numbered in order from the vehicle: with three
// waypoints, quad 0 runs from the vehicle to the first, quads 1 and 2 join the waypoints, and quad
// 3 runs from the last to the destination.
void GPSRoute::BuildMesh() {
    Transform* vehicle = Vehicle();
    Transform* destination = GetCurrentDestination();
    if (waypoints_.size() < 2 || !meshFilter_ || !vehicle || !destination) return;
    const glm::vec3 lift = kUp * yOffset;
    const size_t n = waypoints_.size();
    RouteRibbon ribbon(routeWidth);
    ribbon.AddQuad(vehicle->position() + lift, waypoints_[0] + lift, 0);
    for (size_t i = 0; i + 1 < n; ++i) {
        ribbon.AddQuad(waypoints_[i] + lift, waypoints_[i + 1] + lift, static_cast<int>(i + 1));
    }
    ribbon.AddQuad(waypoints_[n - 1] + lift, destination->position() + lift, static_cast<int>(n));
    // The holder lets go of the last ribbon here, so only one ever lives.
    meshFilter_->SetMesh(ribbon.ToMesh("GPS_Route_Mesh"));
}

// Arrows stand only between waypoints, not on the end pieces to the vehicle and the destination.
void GPSRoute::SpawnRouteArrows() {
    size_t placed = 0;
    if (const float spacing = ArrowSpacing(); spacing > 0.0f) {
        // Arrows of another template are not moved into place: they all go.
        if (arrowsTemplate_ != arrowPrefab) DropRouteArrows(0);
        // Remembers which template the standing arrows were made from, so that the next build can
        // tell whether they may be reused.
        arrowsTemplate_ = arrowPrefab;
        const glm::vec3 lift = kUp * (yOffset + kArrowLift);
        for (size_t i = 0; i + 1 < waypoints_.size(); ++i) {
            const glm::vec3 p = waypoints_[i] + lift;
            const glm::vec3 q = waypoints_[i + 1] + lift;
            // One rotation serves the whole straight piece between two waypoints.
            const glm::quat rotation = ArrowRotation(maths::Normalized(q - p));
            for (const glm::vec3& station : RouteRibbon::ArrowStations(p, q, spacing)) {
                // The number runs on across the pieces, so each arrow of the route gets its own
                // place in routeArrows_.
                PlaceRouteArrow(placed++, station, rotation);
            }
        }
    }
    // Removes what the new route does not need: after 40 arrows, a route of 25 moves the first 25
    // and destroys 15. With no spacing, placed is still 0 and they all go.
    DropRouteArrows(placed);
}

// A spacing of 15 stays 15, 0.5 becomes 2, and zero, a negative value or NaN gives 0, which means
// no arrows. The two warnings share one flag, so at most one of them is told in this component's
// life.
float GPSRoute::ArrowSpacing() {
    if (!arrowPrefab || waypoints_.size() < 2) return 0.0f;
    // Zero would put arrows on top of each other without end; told once, not per build.
    if (!(arrowSpacing > 0.0f)) {
        if (!spacingWarned_) {
            Log::Warning("GPSRoute: arrowSpacing " + std::to_string(arrowSpacing) +
                         " is not above zero; no route arrows are placed.");
            spacingWarned_ = true;
        }
        return 0.0f;
    }
    if (arrowSpacing < kMinArrowSpacing && !spacingWarned_) {
        Log::Warning("GPSRoute: arrowSpacing " + std::to_string(arrowSpacing) +
                     " is below the 2 m an arrow needs; route arrows are placed 2 m apart instead.");
        spacingWarned_ = true;
    }
    return std::max(arrowSpacing, kMinArrowSpacing);
}

void GPSRoute::PlaceRouteArrow(size_t index, const glm::vec3& station, const glm::quat& rotation) {
    // The last route's arrows are moved to the new stations: making and destroying a
    // thousand objects is what made a long route slow to rebuild.
    if (index < routeArrows_.size() && routeArrows_[index]) {
        routeArrows_[index]->transform().SetPositionAndRotation(station, rotation);
        return;
    }
    // Reached when the list is too short or the arrow at this place is gone. Numbers come in order
    // from 0, so an append lands exactly at index.
    SceneObject* arrow = Instantiate(*arrowPrefab, station, rotation, arrowFolder_.get());
    arrow->SetName("RouteArrow");
    if (index < routeArrows_.size()) {
        routeArrows_[index] = arrow;
    } else {
        routeArrows_.emplace_back(arrow);
    }
}

void GPSRoute::DropRouteArrows(size_t kept) {
    for (size_t i = kept; i < routeArrows_.size(); ++i) Destroy(routeArrows_[i].get());
    // Without the minimum, a kept count above the size would make the list grow with empty
    // entries.
    routeArrows_.resize(std::min(kept, routeArrows_.size()));
}

void GPSRoute::SpawnPlayerArrow() {
    Transform* vehicle = Vehicle();
    if (!vehicle || !arrowPrefab) return;
    // Any earlier arrow is replaced, so there is one at a time. The new one is unturned until
    // UpdatePlayerArrow gives it the vehicle's direction.
    if (playerArrow_) Destroy(playerArrow_.get());
    SceneObject* arrow = Instantiate(*arrowPrefab, vehicle->position() + kUp * (yOffset + kArrowLift),
                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), arrowFolder_.get());
    arrow->SetName("PlayerArrow");
    playerArrow_ = arrow;
}

void GPSRoute::UpdatePlayerArrow(Transform* player) {
    if (!arrowPrefab || !player) return;
    if (!playerArrow_) SpawnPlayerArrow();
    // Still empty when the spawn found no vehicle, for SpawnPlayerArrow looks it up itself and
    // does not use the player passed in here.
    if (!playerArrow_) return;
    if (!playerArrow_->activeSelf()) playerArrow_->SetActive(true);
    playerArrow_->transform().SetPositionAndRotation(player->position() + kUp * (yOffset + kArrowLift),
                                                    ArrowRotation(player->forward()));
}

glm::quat GPSRoute::ArrowRotation(const glm::vec3& direction) const {
    // The offset stands on the right, so it turns the template about its own axes first and the
    // result is then turned to the direction. The default of 180 about y turns it half way round.
    return maths::LookRotation(direction, kUp) * maths::EulerToQuat(arrowRotationOffset);
}

// Leaves out arrows that are gone, so a position in this list may differ from the number in
// routeArrows_.
std::vector<SceneObject*> GPSRoute::routeArrows() const {
    std::vector<SceneObject*> arrows;
    for (const Ref<SceneObject>& arrow : routeArrows_) {
        if (arrow) arrows.push_back(arrow.get());
    }
    return arrows;
}

}  // namespace ic
