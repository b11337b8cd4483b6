/*
 * Reduces boxes, cylinders and panels to indexed triangles and turns the result into a new Mesh.
 * Each shape ends in Triangle, which picks the winding from a point inside the shape, so its
 * corners must already have been added through Vertex. Positions and colours grow in step, while
 * texture coordinates are worked out for the whole list at once: SideUv belongs after the last
 * vertex and before Build.
 */
#include "tools/vehicles/MeshBuilder.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/Mesh.h"

namespace ic::author {

uint32_t MeshBuilder::Vertex(const glm::vec3& position, const Color& colour) {
    positions_.push_back(position);
    colours_.push_back(colour);
    return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& inside) {
    const glm::vec3& pa = positions_[a];
    const glm::vec3 facing = glm::cross(positions_[b] - pa, positions_[c] - pa);
    // The squared cross product is four times the squared area, so a triangle under about 5e-8
    // square metres is dropped: it has no usable facing. Its vertices stay in the lists.
    if (glm::dot(facing, facing) < 1e-14f) return;
    const glm::vec3 centre = (pa + positions_[b] + positions_[c]) / 3.0f;
    // Clockwise seen from outside: the cross product of the first two edges points out.
    if (glm::dot(facing, centre - inside) < 0) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
}

void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const glm::vec3& inside) {
    Triangle(a, b, c, inside);
    Triangle(a, c, d, inside);
}

void MeshBuilder::Panel(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                        const Color& colour, const glm::vec3& inside) {
    Quad(Vertex(a, colour), Vertex(b, colour), Vertex(c, colour), Vertex(d, colour), inside);
}

void MeshBuilder::Box(const glm::vec3& centre, const glm::vec3& size, const Color& colour, const glm::quat& turn) {
    const glm::vec3 h = size * 0.5f;
    auto at = [&](float x, float y, float z) { return centre + turn * (glm::vec3(x, y, z) * h); };
    for (int axis = 0; axis < 3; ++axis) {
        for (float s : {-1.0f, 1.0f}) {
            glm::vec3 corner[4];
            // The two axes across this face: for axis 1 (y) they are z and x. The corners then run
            // round the edge, as Quad needs to split them along a diagonal.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                glm::vec3 p(0);
                p[axis] = s;
                p[u] = us[i];
                p[v] = vs[i];
                corner[i] = at(p.x, p.y, p.z);
            }
            Panel(corner[0], corner[1], corner[2], corner[3], colour, centre);
        }
    }
}

void MeshBuilder::CylinderX(const glm::vec3& centre, float radius, float width, int sides, const Color& colour) {
    std::vector<uint32_t> left, right, leftCap, rightCap;
    for (int i = 0; i < sides; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        const glm::vec3 r(0, std::cos(a) * radius, std::sin(a) * radius);
        left.push_back(Vertex(centre + r - glm::vec3(width / 2, 0, 0), colour));
        right.push_back(Vertex(centre + r + glm::vec3(width / 2, 0, 0), colour));
        // The caps get their own copies of the rim, so that averaged normals stay round on the
        // tread and flat on the ends, with a crease between.
        leftCap.push_back(Vertex(centre + r - glm::vec3(width / 2, 0, 0), colour));
        rightCap.push_back(Vertex(centre + r + glm::vec3(width / 2, 0, 0), colour));
    }
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        Quad(left[i], left[j], right[j], right[i], centre);
        // A fan from corner 0 skips the two steps that touch it: 4 sides give (0,1,2) and (0,2,3).
        if (i > 0 && j > 0) {
            Triangle(leftCap[0], leftCap[i], leftCap[j], centre + glm::vec3(width, 0, 0));
            Triangle(rightCap[0], rightCap[i], rightCap[j], centre - glm::vec3(width, 0, 0));
        }
    }
}

void MeshBuilder::SideUv(float rear, float length, float height) {
    uv_.clear();
    for (const glm::vec3& p : positions_) uv_.push_back({(p.z - rear) / length, p.y / height});
}

std::shared_ptr<Mesh> MeshBuilder::Build(const std::string& name) const {
    auto mesh = Mesh::Create(name);
    mesh->SetVertices(positions_);
    mesh->SetColors(colours_);
    // Vertices added after SideUv make the counts differ, and the mesh then gets no texture
    // coordinates.
    if (uv_.size() == positions_.size()) mesh->SetUV(uv_);
    mesh->SetTriangles(triangles_);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace ic::author
