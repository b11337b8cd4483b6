#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vehicle/VehicleRecipe.h"
#include "tools/content/VehicleCameraView.h"

namespace ic {
class SceneObject;
class Texture;
class Transform;
}  // namespace ic

namespace ic::author {

class AssetTree;

// What a player template is assembled from: the design's names and figures and
// the builder of its imported-model shaped hierarchy.
struct VehicleSource {
    std::string id;
    std::string displayName;
    VehicleRecipe recipe;
    VehicleViewFigures view;
    std::function<SceneObject*(Transform& parent)> buildModel;
};

// Any design list with id, displayName, recipe and view figures, and its model builder.
template <class Design>
std::vector<VehicleSource> SourcesOf(const std::vector<Design>& designs,
                                     SceneObject* (*build)(const Design&, Transform&)) {
    std::vector<VehicleSource> sources;
    for (const Design& design : designs) {
        sources.push_back({design.id, design.displayName, design.recipe,
                           {design.driverEye, design.viewDistance, design.viewHeight},
                           [&design, build](Transform& parent) { return build(design, parent); }});
    }
    return sources;
}

// A drivable template root tagged "Player": physics from the recipe, the model
// assembled by the vehicle generator's steps, and the vehicle's components. Its
// body and glass materials are its own, saved under Materials/Vehicles/<id>/;
// a body material without a base map gets `plainPaint`.
SceneObject* AssemblePlayerVehicle(const VehicleSource& source, int vehicleId, const std::shared_ptr<Texture>& plainPaint,
                                   AssetTree& assets);

}  // namespace ic::author
