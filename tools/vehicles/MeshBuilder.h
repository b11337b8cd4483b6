#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"

namespace ic {
class Mesh;
}

namespace ic::author {

// Gathers coloured triangles for one mesh. Every face is turned to look away
// from a point the caller names as "inside", so builders never have to keep
// track of winding. Vertices are shared only where a caller shares them, which
// keeps creases sharp between panels and smooth along them.
class MeshBuilder {
public:
    uint32_t Vertex(const glm::vec3& position, const Color& colour);
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& inside);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const glm::vec3& inside);
    // A quad of its own four corners, in order round its edge.
    void Panel(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const Color& colour,
               const glm::vec3& inside);
    // A box of this size turned by `turn` about its centre.
    void Box(const glm::vec3& centre, const glm::vec3& size, const Color& colour,
             const glm::quat& turn = glm::quat(1, 0, 0, 0));
    // A closed cylinder along X, `sides` round.
    void CylinderX(const glm::vec3& centre, float radius, float width, int sides, const Color& colour);

    // Texture coordinates seen from the side: u runs from the tail (0) to the nose (1)
    // and v from the ground up to `height`, so that a livery drawn as a side view
    // lands on both flanks.
    void SideUv(float rear, float length, float height);

    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    bool empty() const { return triangles_.empty(); }
    // Normals from the faces, averaged where vertices are shared.
    std::shared_ptr<Mesh> Build(const std::string& name) const;

private:
    std::vector<glm::vec3> positions_;
    std::vector<Color> colours_;
    std::vector<glm::vec2> uv_;
    std::vector<uint32_t> triangles_;
};

}  // namespace ic::author
