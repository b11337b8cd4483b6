#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace ic {
class Transform;
}

namespace ic::author {

// The ground strips and areas of the world, made with the terrain and area builders.
class WorldGround {
public:
    // Flat grass under a city, walled along its long sides, centred on the city.
    static void AddCityGround(Transform& parent, const std::string& name, const glm::vec3& centre, float width, float length);
    // A strip across the highway at `crossing` with a river trench running across it (along x).
    static void AddRiverStrip(Transform& parent, const std::string& name, const glm::vec3& crossing, float width, float length);
    // A fenced area with a floor: a park (lawn) or a yard (concrete); gates on the listed edges.
    static void AddArea(Transform& parent, const std::string& name, const std::vector<glm::vec3>& corners,
                        const std::vector<std::pair<int, int>>& gates, bool lawn);
};

}  // namespace ic::author
