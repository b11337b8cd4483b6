#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicMaterial.h"

namespace ic {

class Material;
class SceneObject;
class Transform;

namespace road {

// One generated piece of the road, with vertices relative to its folder.
struct RoadMeshPart {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> triangles;
};

// How a piece is shown and felt.
struct RoadMeshLook {
    std::string_view objectName;
    std::string_view meshName;
    std::string_view layerName;  // empty keeps the new object's layer
    std::shared_ptr<Material> material;
    PhysicMaterial surface;
    bool castsShadows = true;
};

// A child of the folder at its origin that draws the piece and collides with the same triangles.
SceneObject* CreateRoadMeshObject(Transform& folder, const RoadMeshLook& look, RoadMeshPart part);

// The named layer, or layer 0 when the project has no layer of that name.
void SetLayerAuto(SceneObject& object, std::string_view layerName);

}  // namespace road
}  // namespace ic
