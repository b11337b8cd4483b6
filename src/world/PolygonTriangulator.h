#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ic {

// Ear clipping of a simple polygon seen from above (its x and z). Triangles come
// out clockwise seen from above, so they face up whichever way the corners run.
class PolygonTriangulator {
public:
    // The corners, as (x, z).
    std::vector<glm::vec2> pts;

    explicit PolygonTriangulator(const std::vector<glm::vec3>& points);

    // Three corner indices a triangle. A crossing polygon gives up after twice its
    // remaining corner count of failed tries and returns the triangles found so far.
    std::vector<int> Triangulate() const;
    // Signed shoelace area: positive when the corners run anticlockwise seen from above.
    float Area() const;
    // Whether corners V[u], V[v], V[w] cut off an ear of the first n corners of V.
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
    // Points on an edge count as inside.
    static bool InsideTriangle(glm::vec2 A, glm::vec2 B, glm::vec2 C, glm::vec2 P);
};

}  // namespace ic
