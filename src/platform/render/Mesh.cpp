/*
 * Holds a mesh's vertex arrays and one index list per submesh, and derives bounds, normals and
 * tangents from them. Setters replace a whole array and then call Changed. Vertices go in before
 * triangles, because SetTriangles checks indices against them, and the recalculations then use the
 * indices unchecked. Tangents build on normals and UVs, so they come last.
 */
#include "platform/render/Mesh.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"

namespace ic {
namespace {

// This many vertices use indices up to 65534, leaving 65535 free, the value GL's fixed-index
// restart reserves for 16-bit indices.
constexpr size_t kMaxUInt16Vertices = 65535;

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
    std::shared_ptr<Mesh> mesh(new Mesh());
    mesh->name_ = std::move(name);
    return mesh;
}

// The GPU copy is not carried over, since its unique_ptr has a single owner.
std::shared_ptr<Mesh> Mesh::Clone() const {
    std::shared_ptr<Mesh> copy(new Mesh());
    copy->name_ = name_;
    copy->vertices_ = vertices_;
    copy->normals_ = normals_;
    copy->uv_ = uv_;
    copy->colors_ = colors_;
    copy->tangents_ = tangents_;
    copy->subMeshes_ = subMeshes_;
    copy->requestedFormat_ = requestedFormat_;
    copy->bounds_ = bounds_;
    return copy;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetUV(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetTangents(std::vector<glm::vec4> tangents) {
    tangents_ = std::move(tangents);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one submesh remains, so 0 or a negative count becomes 1. Lists beyond the new count
    // are lost.
    subMeshes_.resize(static_cast<size_t>(count < 1 ? 1 : count));
    Changed();
}

bool Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
    if (subMesh < 0) return false;
    // All indices are checked before anything is stored, so a failed call leaves the mesh as it
    // was.
    for (uint32_t index : triangles) {
        if (index >= vertices_.size()) {
            Log::Error("Mesh \"" + name_ + "\": triangle index " + std::to_string(index) +
                       " is outside its " + std::to_string(vertices_.size()) + " vertices");
            return false;
        }
    }
    // Drops an incomplete last triangle: 8 indices become 6.
    triangles.resize(triangles.size() - triangles.size() % 3);
    if (static_cast<size_t>(subMesh) >= subMeshes_.size()) subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    Changed();
    return true;
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // Static, so the reference returned for a submesh out of range stays valid after the call.
    static const std::vector<uint32_t> kNone;
    if (subMesh < 0 || static_cast<size_t>(subMesh) >= subMeshes_.size()) return kNone;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

std::vector<uint32_t> Mesh::triangles() const {
    std::vector<uint32_t> all;
    for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
    return all;
}

int Mesh::triangleCount() const {
    size_t indices = 0;
    for (const auto& list : subMeshes_) indices += list.size();
    return static_cast<int>(indices / 3);
}

IndexFormat Mesh::indexFormat() const {
    // A 16-bit request gives way to 32 bits once the vertices outgrow it.
    if (requestedFormat_ == IndexFormat::UInt32 || vertices_.size() > kMaxUInt16Vertices) return IndexFormat::UInt32;
    return IndexFormat::UInt16;
}

void Mesh::SetIndexFormat(IndexFormat format) {
    requestedFormat_ = format;
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    glm::vec3 lo = vertices_.front();
    glm::vec3 hi = lo;
    for (const glm::vec3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(vertices_.size(), glm::vec3(0.0f));
    for (const auto& list : subMeshes_) {
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const glm::vec3& a = vertices_[list[i]];
            const glm::vec3& b = vertices_[list[i + 1]];
            const glm::vec3& c = vertices_[list[i + 2]];
            // Twice the area, facing the side the triangle is clockwise from.
            const glm::vec3 face = glm::cross(b - a, c - a);
            // The face vector is added unnormalised, so larger triangles weigh more in a shared
            // vertex's normal.
            sums[list[i]] += face;
            sums[list[i + 1]] += face;
            sums[list[i + 2]] += face;
        }
    }
    for (glm::vec3& n : sums) {
        const float length = glm::length(n);
        // A vertex in no triangle, or only in degenerate ones, gets a zero normal instead of a
        // division by zero.
        n = length > 1e-20f ? n / length : glm::vec3(0.0f);
    }
    normals_ = std::move(sums);
    Changed();
}

void Mesh::RecalculateTangents() {
    const size_t count = vertices_.size();
    if (normals_.size() != count || uv_.size() != count) {
        // Without one normal and one UV per vertex no direction can be derived, so a fixed tangent
        // along x is used.
        tangents_.assign(count, glm::vec4(1, 0, 0, 1));
        Changed();
        return;
    }
    std::vector<glm::vec3> tan(count, glm::vec3(0.0f));
    std::vector<glm::vec3> bitan(count, glm::vec3(0.0f));
    for (const auto& list : subMeshes_) {
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const uint32_t ia = list[i], ib = list[i + 1], ic = list[i + 2];
            const glm::vec3 e1 = vertices_[ib] - vertices_[ia];
            const glm::vec3 e2 = vertices_[ic] - vertices_[ia];
            const glm::vec2 d1 = uv_[ib] - uv_[ia];
            const glm::vec2 d2 = uv_[ic] - uv_[ia];
            const float det = d1.x * d2.y - d2.x * d1.y;
            // The determinant is twice the triangle's signed area in UV space; near zero the UVs
            // have collapsed and give no direction.
            if (std::abs(det) < 1e-20f) continue;
            const float r = 1.0f / det;
            // Solves the two edges for the change in position per unit of U and V. With e1 (1, 0,
            // 0), d1 (0.5, 0) and d2 (0, 0.5), det is 0.25, r is 4 and t is (2, 0, 0).
            const glm::vec3 t = (e1 * d2.y - e2 * d1.y) * r;
            const glm::vec3 b = (e2 * d1.x - e1 * d2.x) * r;
            for (uint32_t v : {ia, ib, ic}) {
                tan[v] += t;
                bitan[v] += b;
            }
        }
    }
    tangents_.resize(count);
    for (size_t v = 0; v < count; ++v) {
        const glm::vec3& n = normals_[v];
        // Takes out the part along the normal, so the tangent lies in the surface; this expects
        // normals of unit length.
        glm::vec3 t = tan[v] - n * glm::dot(n, tan[v]);
        const float length = glm::length(t);
        t = length > 1e-20f ? t / length : glm::vec3(1, 0, 0);
        // The sign is -1 where the UVs are mirrored, so cross(n, t) times w points to the
        // bitangent's side.
        const float w = glm::dot(glm::cross(n, t), bitan[v]) < 0.0f ? -1.0f : 1.0f;
        tangents_[v] = glm::vec4(t, w);
    }
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    tangents_.clear();
    // The lists are emptied but not removed, so the submesh count survives.
    for (auto& list : subMeshes_) list.clear();
    bounds_ = {};
    Changed();
}

void Mesh::SetGpuCopy(std::unique_ptr<GpuCopy> copy, uint64_t version) const {
    // The assignment destroys the previous GPU copy.
    gpu_ = std::move(copy);
    gpuVersion_ = version;
}

}  // namespace ic
