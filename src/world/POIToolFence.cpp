/*
 * Lays copies of the template along the polygon edges that are not gates, then bakes them into one
 * mesh on the fence root. GenerateFence must run before CombineFence, because the merge reads its
 * geometry from the "Pieces" child that GenerateFence fills. GenerateFence starts with ClearFence,
 * so between the two calls the root holds no merged mesh.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/Maths.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "world/MeshCombine.h"
#include "world/POITool.h"

namespace ic {
namespace {

constexpr const char* kPiecesName = "Pieces";

// Along the piece's own z, from the first mesh in the template; 2 when it has none.
float PieceLength(const SceneObject& piece) {
    for (MeshFilter* filter : piece.GetComponentsInChildren<MeshFilter>(true)) {
        // Extents are half sizes, so extents.z of 1.5 gives a length of 3. The minimum of 0.01
        // keeps GenerateFence from dividing by zero when the mesh is flat along z.
        if (filter->sharedMesh()) return std::max(filter->sharedMesh()->bounds().extents.z * 2.0f, 0.01f);
    }
    return 2.0f;
}

}  // namespace

void POITool::GenerateFence(Transform* fenceRoot) {
    Transform* area = currentPOI.get();
    // These checks come before ClearFence, so a call that cannot build leaves the existing fence
    // as it is.
    if (!useFence || !fencePrefab || controlPoints.size() < 2 || !fenceRoot || !area) return;
    ClearFence(fenceRoot);
    Transform& pieces = SceneObject::Create(kPiecesName, fenceRoot)->transform();

    const float pieceLength = PieceLength(*fencePrefab);
    const int n = static_cast<int>(controlPoints.size());
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // The last edge wraps round to corner 0. Joins ignores direction, so on a square a gate
        // given as {0, 3} opens the edge from 3 to 0.
        if (std::any_of(gateEdges.begin(), gateEdges.end(), [&](const GateEdge& g) { return g.Joins(i, j); })) {
            continue;
        }
        const glm::vec3 a = area->TransformPoint(controlPoints[static_cast<size_t>(i)]);
        const glm::vec3 b = area->TransformPoint(controlPoints[static_cast<size_t>(j)]);
        const glm::vec3 dir = maths::Normalized(b - a);
        const float length = glm::length(b - a);
        // Whole pieces first, then one shortened piece for what is left. A 10 m edge with 3 m
        // pieces gives count 3 and rest 1, so count becomes 4; the last piece is centred at 9 +
        // 0.5 = 9.5 m and its z scale is multiplied by 1/3. A rest of up to 1 mm is dropped.
        int count = static_cast<int>(std::floor(length / pieceLength));
        const float rest = length - static_cast<float>(count) * pieceLength;
        const bool partialLast = rest > 0.001f;
        if (partialLast) ++count;

        const glm::quat rotation = maths::LookRotation(dir);
        for (int k = 0; k < count; ++k) {
            const bool partial = partialLast && k == count - 1;
            const float own = partial ? rest : pieceLength;
            const glm::vec3 centre = a + dir * (static_cast<float>(k) * pieceLength + own / 2);
            SceneObject* piece = Instantiate(*fencePrefab, centre, rotation, &pieces);
            piece->SetName("Fence_" + std::to_string(i) + "_" + std::to_string(j) + "_" + std::to_string(k));
            if (partial) {
                glm::vec3 scale = piece->transform().localScale();
                scale.z *= rest / pieceLength;
                piece->transform().SetLocalScale(scale);
            }
        }
    }
}

void POITool::CombineFence(Transform* fenceRoot) const {
    if (!useFence || !fenceRoot) return;
    Transform* pieces = fenceRoot->Find(kPiecesName);
    if (!pieces || pieces->childCount() == 0) return;
    const std::vector<MeshFilter*> holders = pieces->sceneObject().GetComponentsInChildren<MeshFilter>(true);
    if (holders.empty()) return;

    // Takes piece vertices from world space into the root's own space, so the merged mesh lies
    // where the pieces stood.
    const glm::mat4 toFence = fenceRoot->worldToLocalMatrix();
    std::vector<MeshCombinePart> parts;
    std::vector<std::shared_ptr<Material>> materials;
    bool materialsTaken = false;
    for (MeshFilter* holder : holders) {
        if (!holder->sharedMesh()) continue;
        parts.push_back({holder->sharedMesh(), toFence * holder->transform().localToWorldMatrix()});
        if (!materialsTaken) {
            if (auto* renderer = holder->sceneObject().GetComponent<MeshRenderer>()) {
                materials = renderer->sharedMaterials();
                materialsTaken = true;
            }
        }
    }

    SceneObject& root = fenceRoot->sceneObject();
    auto* filter = root.GetComponent<MeshFilter>();
    if (!filter) filter = root.AddComponent<MeshFilter>();
    auto* renderer = root.GetComponent<MeshRenderer>();
    if (!renderer) renderer = root.AddComponent<MeshRenderer>();
    auto* collider = root.GetComponent<MeshCollider>();
    if (!collider) {
        collider = root.AddComponent<MeshCollider>();
        // A convex hull would close over the whole area inside the fence, gates included.
        collider->convex = false;
        collider->isTrigger = false;
    }

    std::shared_ptr<Mesh> merged = CombineMeshes(parts, kFenceMeshName);
    // The collider takes its share before the pointer is moved into the filter; in the other order
    // it would receive null.
    collider->SetSharedMesh(merged);
    filter->SetSharedMesh(std::move(merged));
    if (!materials.empty()) renderer->SetSharedMaterials(materials);
}

void POITool::ClearFence(Transform* fenceRoot) {
    if (!fenceRoot) return;
    std::vector<SceneObject*> old;
    for (Transform* child : fenceRoot->children()) {
        if (child->name() == kPiecesName) old.push_back(&child->sceneObject());
    }
    for (SceneObject* pieces : old) DestroyImmediate(pieces);
    if (auto* filter = fenceRoot->sceneObject().GetComponent<MeshFilter>()) filter->SetSharedMesh(nullptr);
    if (auto* collider = fenceRoot->sceneObject().GetComponent<MeshCollider>()) collider->SetMesh({}, {});
}

}  // namespace ic
