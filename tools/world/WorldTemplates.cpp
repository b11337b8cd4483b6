/*
 * Builds the fence piece in code and saves it in two steps, first its mesh, then a template object
 * that draws that mesh with the fence material.
 */
#include "tools/world/WorldTemplates.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"
#include "tools/content/Looks.h"
#include "tools/world/WorldLooks.h"
#include "world/MeshCombine.h"

namespace ic::author {
namespace {

constexpr float kPieceLength = 2.5f;

// Scaling applies before translation, so the offset is not multiplied by the size.
glm::mat4 Place(const glm::vec3& at, const glm::vec3& size) {
    return glm::scale(glm::translate(glm::mat4(1.0f), at), size);
}

// One post at the piece's start and two rails running its length along z.
std::shared_ptr<Mesh> FenceMesh() {
    const std::shared_ptr<const Mesh> cube = Primitives::Box({1.0f, 1.0f, 1.0f});
    // With a cube centred on its origin, the 0.06 shift keeps the post within the piece, from z =
    // -1.25 to -1.13, and its foot at y = 0.
    return CombineMeshes({{cube, Place({0.0f, 0.6f, -kPieceLength / 2 + 0.06f}, {0.12f, 1.2f, 0.12f})},
                          {cube, Place({0.0f, 0.95f, 0.0f}, {0.06f, 0.1f, kPieceLength})},
                          {cube, Place({0.0f, 0.45f, 0.0f}, {0.06f, 0.1f, kPieceLength})}},
                         "FencePiece");
}

}  // namespace

bool WorldTemplates::Build(AuthoringContext& context) {
    const std::shared_ptr<Mesh> mesh = FenceMesh();
    // Returning here, before the object is created, means a failed mesh save leaves no piece
    // behind.
    if (!context.assets.SaveMesh(mesh, "World/FencePieceMesh")) return false;
    SceneObject* piece = SceneObject::Create("FencePiece");
    piece->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    piece->AddComponent<MeshRenderer>()->SetSharedMaterial(Looks::GetMaterial(WorldLooks::kFence));
    SceneObject* adopted = context.engine.TemplateStore().Adopt(kFencePiece, *piece);
    // A null adoption result short-circuits to false before the dereference.
    return adopted && context.assets.SaveTemplate(*adopted, kFencePiece);
}

}  // namespace ic::author
