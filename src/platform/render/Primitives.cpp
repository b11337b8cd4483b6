/*
 * Builds box, plane and sphere meshes centred on the origin. Each builder fills parallel lists of
 * positions, normals and uv, so one index names the same vertex in all three, then adds index
 * triples for the triangles and hands everything to Assemble. Triangles run clockwise seen from
 * the side their normals face.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Mesh.h"

namespace ic {
namespace {

// A mesh from its channels, with its bounds worked out.
std::shared_ptr<Mesh> Assemble(const char* name, std::vector<glm::vec3> vertices, std::vector<glm::vec3> normals,
                               std::vector<glm::vec2> uv, std::vector<uint32_t> triangles) {
    std::shared_ptr<Mesh> mesh = Mesh::Create(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

constexpr float kPi = 3.14159265f;

}  // namespace

std::shared_ptr<Mesh> Primitives::Box(const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    // Each face: its outward normal and two axes that span it, ordered so the
    // corners run clockwise seen from outside.
    struct Face {
        // Crossing u with v gives the opposite of normal on all six faces; a changed entry must
        // keep that, or its triangles face inwards.
        glm::vec3 normal, u, v;
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> triangles;
    for (const Face& f : faces) {
        const auto base = static_cast<uint32_t>(vertices.size());
        const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const glm::vec2& c : corners) {
            // The sum is a corner of a cube reaching from -1 to 1, which h scales per axis: for
            // size (2, 4, 6) the first corner is (1, -1, -1) * (1, 2, 3) = (1, -2, -3).
            vertices.push_back((f.normal + f.u * c.x + f.v * c.y) * h);
            normals.push_back(f.normal);
            uv.push_back(c * 0.5f + 0.5f);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(base + i);
    }
    return Assemble("Box", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

std::shared_ptr<Mesh> Primitives::Plane(float width, float depth, int cells) {
    // At least one cell, since u and v divide by it.
    cells = std::max(cells, 1);
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> triangles;
    const int side = cells + 1;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells);
            const float v = static_cast<float>(z) / static_cast<float>(cells);
            vertices.push_back({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth});
            normals.push_back({0, 1, 0});
            uv.push_back({u, v});
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Vertices lie in rows of `side`, so b is the same x one row further along z. With 2
            // cells, the square at x 1, z 0 has a = 1 and b = 4, giving 1, 4, 5 and 1, 5, 2.
            const auto a = static_cast<uint32_t>(z * side + x);
            const uint32_t b = a + static_cast<uint32_t>(side);
            // Clockwise seen from above.
            for (uint32_t i : {a, b, b + 1, a, b + 1, a + 1}) triangles.push_back(i);
        }
    }
    return Assemble("Plane", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> triangles;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * kPi;
        // The last column stands where the first does but with u = 1 instead of 0, so the texture
        // does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float around = u * 2.0f * kPi;
            // -cos puts row 0 at the bottom pole; n has length 1, so it is the normal too.
            const glm::vec3 n(std::sin(polar) * std::cos(around), -std::cos(polar), std::sin(polar) * std::sin(around));
            vertices.push_back(n * radius);
            normals.push_back(n);
            uv.push_back({u, v});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<uint32_t>(r * row + s);
            const uint32_t b = a + static_cast<uint32_t>(row);
            // In the bottom band a and a + 1 meet at the pole, so this triangle would have no
            // area; the next check does the same for b and b + 1 at the top. 3 segments and 2
            // rings leave 6 triangles.
            if (r > 0) {
                for (uint32_t i : {a, b, a + 1}) triangles.push_back(i);
            }
            if (r < rings - 1) {
                for (uint32_t i : {a + 1, b, b + 1}) triangles.push_back(i);
            }
        }
    }
    return Assemble("Sphere", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

}  // namespace ic
