#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace ic {

class Mesh;

// Simple shapes with normals, uv and bounds, for content generators, tools and tests.
class Primitives {
public:
    // A box centred on the origin; each face has its own four vertices.
    static std::shared_ptr<Mesh> Box(const glm::vec3& size);
    // A flat grid in the XZ plane facing up, centred on the origin, with
    // `cells` squares a side; uv runs 0..1 across it.
    static std::shared_ptr<Mesh> Plane(float width, float depth, int cells = 1);
    // A UV sphere: `rings` bands from pole to pole, `segments` around.
    static std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings);
};

}  // namespace ic
