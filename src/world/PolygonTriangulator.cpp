/*
 * Cuts a polygon into triangles by walking round its remaining corners and clipping those that
 * Snip accepts as ears. Triangulate first puts the corners in anticlockwise order using the sign
 * of Area, because the tests in Snip and InsideTriangle hold for that order only. V lists the
 * corners still in play by index, so the output refers to the caller's original points.
 */
#include "world/PolygonTriangulator.h"

#include <algorithm>
#include <limits>

namespace ic {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

PolygonTriangulator::PolygonTriangulator(const std::vector<glm::vec3>& points) {
    pts.reserve(points.size());
    for (const glm::vec3& p : points) pts.emplace_back(p.x, p.z);
}

float PolygonTriangulator::Area() const {
    const int n = static_cast<int>(pts.size());
    float sum = 0.0f;
    // prev starts at the last corner, which closes the loop. A unit square run as (0,0), (1,0),
    // (1,1), (0,1) sums to 2 and gives an area of 1.
    for (int prev = n - 1, i = 0; i < n; prev = i++) sum += pts[prev].x * pts[i].y - pts[i].x * pts[prev].y;
    return sum * 0.5f;
}

std::vector<int> PolygonTriangulator::Triangulate() const {
    std::vector<int> indices;
    const int n = static_cast<int>(pts.size());
    if (n < 3) return indices;

    const bool anticlockwise = Area() > 0.0f;
    std::vector<int> V(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) V[static_cast<size_t>(i)] = anticlockwise ? i : n - 1 - i;

    int nv = n;
    int budget = 2 * nv;
    int current = nv - 1;
    while (nv > 2) {
        // A crossing polygon has no ear left somewhere: keep what was found.
        if (budget-- <= 0) break;
        int u = current;
        if (u >= nv) u = 0;
        int v = u + 1;
        if (v >= nv) v = 0;
        int w = v + 1;
        if (w >= nv) w = 0;
        // Erasing V[v] puts the next corner at index v, so the walk goes on from there and the
        // ears are spread round the polygon.
        current = v;
        if (Snip(u, v, w, nv, V)) {
            indices.insert(indices.end(), {V[static_cast<size_t>(u)], V[static_cast<size_t>(v)],
                                           V[static_cast<size_t>(w)]});
            V.erase(V.begin() + v);
            --nv;
            // A clip can turn its neighbours into ears, so the count of failed tries starts again.
            budget = 2 * nv;
        }
    }
    // Ears come out anticlockwise; the engine's front faces are clockwise.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

bool PolygonTriangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
    const glm::vec2 A = pts[static_cast<size_t>(V[static_cast<size_t>(u)])];
    const glm::vec2 B = pts[static_cast<size_t>(V[static_cast<size_t>(v)])];
    const glm::vec2 C = pts[static_cast<size_t>(V[static_cast<size_t>(w)])];
    // Only a strictly positive turn passes, which rejects reflex corners and straight ones.
    if (Cross(B - A, C - A) < std::numeric_limits<float>::denorm_min()) return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, pts[static_cast<size_t>(V[static_cast<size_t>(p)])])) return false;
    }
    return true;
}

bool PolygonTriangulator::InsideTriangle(glm::vec2 A, glm::vec2 B, glm::vec2 C, glm::vec2 P) {
    return Cross(C - B, P - B) >= 0.0f && Cross(B - A, P - A) >= 0.0f && Cross(A - C, P - C) >= 0.0f;
}

}  // namespace ic
