#pragma once

#include <string>
#include <vector>

namespace ic::author {

struct AuthoringContext;

// The player's vehicle templates: resources/Vehicles/<Name>.json, tagged "Player".
class VehicleTemplates {
public:
    static bool Build(AuthoringContext& context);
    // Template paths in vehicle-id order.
    static std::vector<std::string> Paths();
};

}  // namespace ic::author
