#pragma once

#include <string>
#include <vector>

namespace ic::author {

struct AuthoringContext;
struct VehicleSource;

// The player's vehicle templates, resources/Vehicles/<id>.json tagged
// "Player", each assembled by the vehicle generator, and the list of them
// (resource "PlayerVehicles") that the game reads.
class VehicleTemplates {
public:
    static bool Build(AuthoringContext& context);
    // The designs in vehicle-id order.
    static std::vector<VehicleSource> Sources();
    // Template paths in vehicle-id order.
    static std::vector<std::string> Paths();
};

}  // namespace ic::author
