#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/render/Bounds.h"

namespace ic {

enum class IndexFormat { UInt16, UInt32 };

// Triangle geometry: per-vertex channels, one index list per sub-mesh (one
// material each), and bounds. Shared between renderers through shared_ptr;
// the renderer uploads it on first draw and again whenever version() moves on.
// Needs no GL context to build or edit.
class Mesh {
public:
    class GpuCopy {
    public:
        virtual ~GpuCopy() = default;
    };

    static std::shared_ptr<Mesh> Create(std::string name = "");
    // A new mesh with the same data (not the GPU copy), named as this one.
    std::shared_ptr<Mesh> Clone() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The resource this mesh was loaded from or saved as; empty for one made at run time.
    const std::string& assetName() const { return assetName_; }
    void SetAssetName(std::string name) { assetName_ = std::move(name); }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<glm::vec4>& tangents() const { return tangents_; }
    // Channels other than the positions are used only when they have one entry per vertex.
    void SetVertices(std::vector<glm::vec3> vertices);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetUV(std::vector<glm::vec2> uv);
    void SetColors(std::vector<Color> colors);
    void SetTangents(std::vector<glm::vec4> tangents);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Adds empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);
    // Three indices a triangle, clockwise seen from the front. A list with an
    // index outside the vertices is refused with an error, leaving the sub-mesh as it was.
    // Setting sub-mesh n grows the sub-mesh count to n + 1.
    bool SetTriangles(std::vector<uint32_t> triangles, int subMesh = 0);
    const std::vector<uint32_t>& GetTriangles(int subMesh) const;
    // Every sub-mesh's triangles, in order.
    std::vector<uint32_t> triangles() const;
    int triangleCount() const;

    // 16-bit unless asked for 32, or more vertices than 16 bits can index.
    IndexFormat indexFormat() const;
    void SetIndexFormat(IndexFormat format);

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    // Area-weighted face normals, per vertex (vertices are not welded).
    void RecalculateNormals();
    // From positions, normals and uv; w is the bitangent's sign.
    void RecalculateTangents();
    // Drops every vertex and triangle, keeping the name.
    void Clear();

    uint64_t version() const { return version_; }

    // For the renderer only.
    GpuCopy* gpuCopy() const { return gpu_.get(); }
    void SetGpuCopy(std::unique_ptr<GpuCopy> copy, uint64_t version) const;
    uint64_t gpuVersion() const { return gpuVersion_; }
    void SetGpuVersion(uint64_t version) const { gpuVersion_ = version; }

private:
    Mesh() = default;
    void Changed() { ++version_; }

    std::string name_;
    std::string assetName_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<Color> colors_;
    std::vector<glm::vec4> tangents_;
    std::vector<std::vector<uint32_t>> subMeshes_{1};
    IndexFormat requestedFormat_ = IndexFormat::UInt16;
    Bounds bounds_;
    uint64_t version_ = 1;
    mutable std::unique_ptr<GpuCopy> gpu_;
    mutable uint64_t gpuVersion_ = 0;
};

}  // namespace ic
