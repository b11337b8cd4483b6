/*
 * Turns a list of box-shaped lots into one drawn mesh plus one collider object per lot. A single
 * unit box serves as the pattern: its corners are scaled to each lot, moved into place and
 * appended to shared arrays, which become the group's mesh once the loop is done. Facade
 * coordinates are worked out in metres along the way, so windows keep their size on every
 * building.
 */
#include "tools/world/Buildings.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "tools/content/Looks.h"
#include "tools/world/WorldLooks.h"

namespace ic::author {
namespace {

constexpr float kBay = 4.0f;     // facade picture width in metres
constexpr float kStorey = 3.0f;  // facade picture height in metres

}  // namespace

void Buildings::Build(Transform& parent, const std::string& name) const {
    if (lots_.empty()) return;
    SceneObject* group = SceneObject::Create(name, &parent);
    const std::shared_ptr<Mesh> box = Primitives::Box({1.0f, 1.0f, 1.0f});
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> triangles;
    int index = 0;
    for (const Lot& lot : lots_) {
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        for (int v = 0; v < box->vertexCount(); ++v) {
            const glm::vec3 n = box->normals()[v];
            // The unit box is centred on its own middle, so raising it by half the height stands
            // it on the ground and makes local.y run from 0 to the full height. Normals need no
            // such scaling, since the faces stay square to the axes.
            const glm::vec3 local = box->vertices()[v] * lot.size + glm::vec3(0.0f, lot.size.y / 2, 0.0f);
            vertices.push_back(lot.base + local);
            normals.push_back(n);
            if (std::abs(n.y) > 0.5f) {
                // One point for the whole face gives it a single flat colour.
                uv.push_back({0.215f, 0.6f});  // roofs take the dark window frame
            } else {
                // Across the face, seen from outside: the right-hand direction of a viewer facing it.
                const glm::vec3 right(-n.z, 0.0f, n.x);
                // A wall 20 m wide runs from -2.5 to 2.5, five bays, and one 12 m high from 0 to
                // 4, four storeys. The picture has to repeat for this to work.
                uv.push_back({glm::dot(local, right) / kBay, local.y / kStorey});
            }
        }
        // The pattern's indexes count from 0, so each lot shifts them past the vertices of the
        // lots before it.
        for (uint32_t t : box->triangles()) triangles.push_back(base + t);
        SceneObject* body = SceneObject::Create("Building_" + std::to_string(index++), &group->transform());
        body->transform().SetPosition(lot.base + glm::vec3(0.0f, lot.size.y / 2, 0.0f));
        body->AddComponent<BoxCollider>()->size = lot.size;
    }
    auto mesh = Mesh::Create(name + "_Mesh");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    group->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = group->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Looks::GetMaterial(WorldLooks::kFacade));
    renderer->isStatic = true;
}

}  // namespace ic::author
