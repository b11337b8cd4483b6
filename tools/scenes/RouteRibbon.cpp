#include "tools/scenes/RouteRibbon.h"

#include "navigation/GPSRoute.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tools/content/Looks.h"
#include "tools/content/RouteLooks.h"

namespace ic::author {

GPSRoute* AddRouteRibbon() {
    // At the origin, unrotated: the ribbon's vertices are world positions.
    SceneObject* holder = SceneObject::Create("GPSRoute");
    holder->AddComponent<MeshFilter>();
    auto* renderer = holder->AddComponent<MeshRenderer>();
    renderer->shadowCastingMode = ShadowCastingMode::Off;
    renderer->receiveShadows = false;
    auto* route = holder->AddComponent<GPSRoute>();
    route->routeMaterial = Looks::GetMaterial(RouteLooks::kRibbon);
    route->arrowPrefab = Engine::Get().TemplateStore().Load(RouteLooks::kArrow);
    // Our arrow already points along its own +Z.
    route->arrowRotationOffset = glm::vec3(0.0f);
    // The GPS nodes sit on the road surface; just clear of the painted centre line.
    route->yOffset = 0.1f;
    // The trip switches it on when it starts.
    holder->SetActive(false);
    return route;
}

}  // namespace ic::author
