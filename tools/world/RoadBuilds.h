#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "tools/world/WorldPlan.h"

namespace ic {
class Transform;
}

namespace ic::author {

// Runs the road builder for one planned road under parent and gives back the
// road's surface centre line (world space, in driving order).
class RoadBuilds {
public:
    enum class Kind { Highway, MainStreet, SideStreet, BackStreet, Bridge };

    static std::vector<glm::vec3> Build(Transform& parent, const WorldPlan::Road& road, Kind kind,
                                        const WorldPlan::Variant& variant, int seed);
    static float RaiseOf(Kind kind);
};

}  // namespace ic::author
