#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Image.h"

namespace ic::author {

struct WorldPlan;

// The route screen's map of the world, painted from the world plan: ground,
// the river, the cities with their streets, the highway between them and a dot
// on every city; and the start pin and finish flag shown on it. The highway
// runs left to right (world +z is the map's +x; world +x is down).
class RouteMapPicture {
public:
    // The map's rectangle in canvas units; the picture has kPixelsPerUnit as many
    // pixels each way, so that it stays sharp when zoomed in.
    static constexpr glm::vec2 kMapSize{1060.0f, 600.0f};
    static constexpr int kPixelsPerUnit = 2;
    static constexpr int kIconPixels = 128;
    // Where the pin's tip and the flag pole's foot are in the icons, as a pivot (0..1).
    static constexpr glm::vec2 kStartIconTip{0.5f, 8.0f / kIconPixels};
    static constexpr glm::vec2 kFinishIconFoot{30.0f / kIconPixels, 8.0f / kIconPixels};

    explicit RouteMapPicture(const WorldPlan& plan);

    // Where a world position shows, in map units from the map's centre (y up).
    glm::vec2 MapPoint(const glm::vec3& world) const;

    Image Paint() const;
    static Image StartIcon();
    static Image FinishIcon();

private:
    const WorldPlan& plan_;
    glm::vec2 worldCentre_{0.0f};  // world z, x of the map's centre
    float unitsPerMetre_ = 1.0f;
};

}  // namespace ic::author
