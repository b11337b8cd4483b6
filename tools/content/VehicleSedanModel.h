#pragma once

#include <string>
#include <vector>

#include "platform/vehicle/VehicleRecipe.h"

namespace ic {
class SceneObject;
class Transform;
}  // namespace ic

namespace ic::author {

// The sedan's design: an imported-model shaped hierarchy ("Body", "Glass",
// "Dashboard", "Shadow", wheels with rims and callipers, "Mods" with its
// variant groups, lamp lenses, mirror, driver, steering wheel and view anchors)
// for the vehicle generator to assemble.
struct SedanDesign {
    std::string id;
    std::string displayName;
    VehicleRecipe recipe;
};

const std::vector<SedanDesign>& SedanDesigns();
SceneObject* BuildSedanModel(const SedanDesign& design, Transform& parent);

}  // namespace ic::author
