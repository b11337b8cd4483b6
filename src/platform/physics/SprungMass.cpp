/*
 * Splits a mass over points by trying a planar fit first, then a fit along z alone, then an even
 * split. Both fits return false and leave the output untouched when their equations have no single
 * answer. Whatever split results is then clamped to non-negative shares and rescaled.
 */
#include "platform/physics/SprungMass.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace ic {
namespace {

constexpr float kDegenerate = 1e-6f;

// The shares as a + b x + c z, found from the balance equations.
bool SolvePlanar(const std::vector<glm::vec2>& p, float mass, std::vector<float>& out) {
    float n = 0, sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
    for (const glm::vec2& q : p) {
        n += 1;
        sx += q.x;
        sz += q.y;
        sxx += q.x * q.x;
        sxz += q.x * q.y;
        szz += q.y * q.y;
    }
    const glm::mat3 m(n, sx, sz, sx, sxx, sxz, sz, sxz, szz);
    const float det = glm::determinant(m);
    // Points on one line, or fewer than three of them, make the matrix singular, so inverting it
    // would give unusable shares.
    if (std::abs(det) < kDegenerate * std::max(1.0f, n * n * n)) return false;
    // The right-hand side asks for shares that sum to the mass and have zero moment about both
    // axes.
    const glm::vec3 l = glm::inverse(m) * glm::vec3(mass, 0, 0);
    out.clear();
    for (const glm::vec2& q : p) out.push_back(l.x + l.y * q.x + l.z * q.y);
    return true;
}

bool SolveAlongZ(const std::vector<glm::vec2>& p, float mass, std::vector<float>& out) {
    float n = 0, sz = 0, szz = 0;
    for (const glm::vec2& q : p) {
        n += 1;
        sz += q.y;
        szz += q.y * q.y;
    }
    const float det = n * szz - sz * sz;
    if (std::abs(det) < kDegenerate * std::max(1.0f, n * n)) return false;
    // For z = 1 and -3 with mass 1000, det is 16, a is 625 and c is 125, giving shares 750 and
    // 250.
    const float a = mass * szz / det;
    const float c = -mass * sz / det;
    out.clear();
    for (const glm::vec2& q : p) out.push_back(a + c * q.y);
    return true;
}

}  // namespace

std::vector<float> DistributeSprungMass(const std::vector<glm::vec2>& positions, float mass) {
    std::vector<float> shares;
    if (positions.empty()) return shares;
    if (!SolvePlanar(positions, mass, shares) && !SolveAlongZ(positions, mass, shares)) {
        shares.assign(positions.size(), mass / static_cast<float>(positions.size()));
    }
    // A centre of mass outside the wheels cannot be balanced; keep the shares
    // positive and still adding up to the mass.
    float total = 0;
    for (float& s : shares) {
        s = std::max(s, 0.0f);
        total += s;
    }
    // A zero mass ends here, which avoids dividing zero by zero below.
    if (total <= 0) {
        shares.assign(positions.size(), mass / static_cast<float>(positions.size()));
    } else {
        for (float& s : shares) s *= mass / total;
    }
    return shares;
}

}  // namespace ic
