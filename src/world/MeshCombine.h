#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/Mesh.h"

namespace ic {

// One mesh placed into a merge: its vertices go through `transform`.
struct MeshCombinePart {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 transform{1.0f};
};

// Every part's sub-meshes merged into the one sub-mesh of a new mesh, with positions
// and normals moved by each part's transform. Normals, uv and colours are kept when
// every part has them (otherwise normals are worked out afresh, the rest dropped);
// a mirroring transform keeps its triangles facing out. Past 16-bit reach, or when
// asked, the mesh uses 32-bit indices.
std::shared_ptr<Mesh> CombineMeshes(const std::vector<MeshCombinePart>& parts, std::string name,
                                    IndexFormat format = IndexFormat::UInt16);

}  // namespace ic
