/*
 * Turns a generated piece into a scene object that draws and collides with one shared mesh, its
 * look and surface taken from RoadMeshLook.
 */
#include "world/RoadMeshPart.h"

#include <string>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace ic::road {

SceneObject* CreateRoadMeshObject(Transform& folder, const RoadMeshLook& look, RoadMeshPart part) {
    SceneObject* object = SceneObject::Create(std::string(look.objectName), &folder);
    // The vertices are relative to the folder, so any other local position would shift the piece
    // away from where it was generated.
    object->transform().SetLocalPosition({0, 0, 0});
    if (!look.layerName.empty()) SetLayerAuto(*object, look.layerName);

    // Past 65,535 vertices the mesh switches to 32-bit indices by itself, so long roads stay whole.
    std::shared_ptr<Mesh> mesh = Mesh::Create(std::string(look.meshName));
    // Vertices go in before the triangles that index them, and tangents come after normals and UVs
    // because they are derived from both.
    mesh->SetVertices(part.vertices);
    mesh->SetUV(std::move(part.uv));
    mesh->SetTriangles(part.triangles);
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    mesh->RecalculateBounds();
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);

    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(look.material);
    renderer->receiveShadows = true;
    if (!look.castsShadows) renderer->shadowCastingMode = ShadowCastingMode::Off;

    auto* collider = object->AddComponent<MeshCollider>();
    collider->material = look.surface;
    collider->SetSharedMesh(mesh);
    return object;
}

void SetLayerAuto(SceneObject& object, std::string_view layerName) {
    const int layer = Layers::NameToLayer(layerName);
    object.SetLayer(layer < 0 ? 0 : layer);
}

}  // namespace ic::road
