#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "navigation/GPSRoadGraph.h"
#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/render/AssetRef.h"

namespace ic {

class GPSNode;
class Material;
class MeshFilter;
class MeshRenderer;

// Lays one flat road band over the GPS graph, a frame after the scene starts:
// either a quad per link, or continuous strips along the road chains, rounded
// with a Catmull-Rom spline. Vertices are world positions, so the band lies on
// the nodes when this object stands at the origin, unrotated and unscaled.
class GPSRoad : public Component {
    IC_COMPONENT(GPSRoad)
public:
    enum class BuildMode { PerConnectionQuads = 0, SmoothNetwork = 1 };

    float roadWidth = 7.0f;
    float yOffset = 0.02f;
    AssetRef<Material> roadMaterial;
    BuildMode buildMode = BuildMode::SmoothNetwork;
    bool useSmoothing = true;
    int smoothSubdivisions = 6;  // 0 to 20

    void Fields(FieldVisitor& f) override;
    void Start() override;

    // Also what the authoring program runs to rebuild the band.
    void GenerateRoad();
    void GeneratePerConnectionMesh();
    void GenerateSmoothNetworkMesh();

    GPSRoadGraph BuildGraphFromConnections() const;
    std::vector<std::vector<glm::vec3>> BuildAllPaths(const GPSRoadGraph& graph) const;
    void BuildMeshFromPaths(const std::vector<std::vector<glm::vec3>>& paths);

    static std::vector<glm::vec3> BuildSmoothedPoints(const std::vector<glm::vec3>& points, int subdivisions);
    static glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                float t);
    // The same for a and b in either order; empty when either is missing.
    static std::string EdgeKey(const GPSNode* a, const GPSNode* b);

    void AddQuad(const glm::vec3& a, const glm::vec3& b, std::vector<glm::vec3>& verts, std::vector<uint32_t>& tris,
                 std::vector<glm::vec2>& uvs, uint32_t& index) const;

private:
    Routine GenerateNextFrame();
    // The required mesh holder and renderer, added when the object lacks them.
    MeshFilter& Holder();
    void ReplaceMesh(const char* meshName, std::vector<glm::vec3> verts, std::vector<uint32_t> tris,
                     std::vector<glm::vec2> uvs);
    void EmitChain(const std::vector<GPSNode*>& chain, std::vector<std::vector<glm::vec3>>& paths) const;

    Ref<MeshFilter> meshFilter;
    Ref<MeshRenderer> meshRenderer;
};

template <>
struct FieldEnum<GPSRoad::BuildMode>
    : FieldEnumRange<GPSRoad::BuildMode::PerConnectionQuads, GPSRoad::BuildMode::SmoothNetwork> {};

}  // namespace ic
