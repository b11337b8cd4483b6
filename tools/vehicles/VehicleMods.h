#pragma once

#include <string>

namespace ic::author {

class MeshBuilder;
struct VehicleDesign;

// The shape of one body-mod variant ("Bumper" 0, 1 or 2; "Spoiler", "SideSkirt",
// "RoofRack", "RoofUnit", "RollBar" 1 or 2) fitted to the design's body.
// False for a group or index the design has no shape for.
bool BuildModVariant(const VehicleDesign& design, const std::string& group, int index, MeshBuilder& mesh);

}  // namespace ic::author
