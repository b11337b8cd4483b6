/*
 * Merges static mesh renderers into combined world-space meshes, so that many objects can be drawn
 * with few calls. Build first sorts sub-meshes into groups that share material, layer, shadow
 * settings and ground cell, then orders each group along a Z-order curve. Its pieces pass one
 * after another through a Builder: Append copies geometry in, and Finish turns what has gathered
 * into a StaticBatch. Combine does this for a whole object tree and hands the result to the
 * RenderSystem. Build marks the renderers it takes, so a second run over the same ones skips them.
 */
#include "platform/render/StaticBatching.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderSystem.h"

namespace ic {
namespace {

// A batch stays within 16-bit indices.
constexpr size_t kMaxBatchVertices = 65535;

using GroupKey = std::tuple<const Material*, int, int, bool, int, int>;

// One sub-mesh of one renderer waiting to be merged. It shares ownership of the material, so the
// raw pointer in the group key stays valid while the groups exist.
struct Piece {
    MeshRenderer* renderer;
    const Mesh* mesh;
    int subMesh;
    std::shared_ptr<Material> material;
    uint32_t order;  // place along a Z-order curve, so near pieces sit together
};

// Interleaves the bits of the position within the batch's area, on a 256 x 256 grid.
uint32_t ZOrder(const glm::vec3& centre) {
    // Maps a coordinate to 0..255 within its cell. With a cell size of 200, 250 gives 1.25 - 1 =
    // 0.25, so 64; because floor rounds down, -50 gives -0.25 + 1 = 0.75, so 192.
    const auto cell = [](float v) {
        const float inside = v / StaticBatching::kCellSize - std::floor(v / StaticBatching::kCellSize);
        return static_cast<uint32_t>(std::clamp(inside * 256.0f, 0.0f, 255.0f));
    };
    uint32_t x = cell(centre.x), z = cell(centre.z), code = 0;
    // Bits of x go to the even places and bits of z to the odd ones: x = 3 and z = 1 give binary
    // 111, which is 7.
    for (int bit = 0; bit < 8; ++bit) code |= ((x >> bit) & 1u) << (2 * bit) | ((z >> bit) & 1u) << (2 * bit + 1);
    return code;
}

// The batch being filled. The vertex arrays run in parallel, one entry each per vertex, and a null
// `batch` means none is open.
struct Builder {
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    bool anyColors = false;
    std::unique_ptr<StaticBatch> batch;
};

void Append(Builder& b, const Piece& piece) {
    const Mesh& mesh = *piece.mesh;
    const glm::mat4& m = piece.renderer->transform().localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale; the
    // plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    const size_t count = mesh.vertices().size();
    const bool hasNormals = mesh.normals().size() == count;
    const bool hasUV = mesh.uv().size() == count;
    const bool hasColors = mesh.colors().size() == count;
    b.anyColors = b.anyColors || hasColors;
    // Only the vertices this sub-mesh uses, renumbered.
    std::vector<uint32_t> remap(count, UINT32_MAX);
    // Taken before any index is added, so that the member's range covers just this piece: 300
    // indices already present and 36 added give first 300, count 36.
    const uint32_t first = static_cast<uint32_t>(b.indices.size());
    for (uint32_t index : mesh.GetTriangles(piece.subMesh)) {
        if (remap[index] == UINT32_MAX) {
            remap[index] = static_cast<uint32_t>(b.vertices.size());
            b.vertices.push_back(glm::vec3(m * glm::vec4(mesh.vertices()[index], 1.0f)));
            const glm::vec3 n = hasNormals ? normalMatrix * mesh.normals()[index] : glm::vec3(0, 1, 0);
            const float length = glm::length(n);
            b.normals.push_back(length > 0.0f ? n / length : n);
            b.uv.push_back(hasUV ? mesh.uv()[index] : glm::vec2(0.0f));
            b.colors.push_back(hasColors ? mesh.colors()[index] : Color::White());
        }
        b.indices.push_back(remap[index]);
    }
    b.batch->members.push_back(
        {piece.renderer, first, static_cast<uint32_t>(b.indices.size()) - first, piece.renderer->bounds()});
}

// Closes the open batch and moves it out, which leaves `b.batch` null; Build relies on that to
// know it must start a new one.
std::unique_ptr<StaticBatch> Finish(Builder& b) {
    std::shared_ptr<Mesh> mesh = Mesh::Create("Combined Mesh (" + b.batch->material->name() + ")");
    mesh->SetVertices(std::move(b.vertices));
    mesh->SetNormals(std::move(b.normals));
    mesh->SetUV(std::move(b.uv));
    // White everywhere is no colour at all, and cheaper to draw.
    if (b.anyColors) mesh->SetColors(std::move(b.colors));
    mesh->SetTriangles(std::move(b.indices));
    mesh->RecalculateBounds();
    b.batch->bounds = mesh->bounds();
    b.batch->mesh = std::move(mesh);
    return std::move(b.batch);
}

// Counts the distinct vertices a sub-mesh refers to, which is the number Append will add for it. A
// quad with indices 0 1 2 2 3 0 counts as 4.
size_t UsedVertices(const Mesh& mesh, int subMesh) {
    std::vector<bool> used(mesh.vertices().size(), false);
    size_t n = 0;
    for (uint32_t index : mesh.GetTriangles(subMesh)) {
        if (!used[index]) {
            used[index] = true;
            ++n;
        }
    }
    return n;
}

}  // namespace

// A member that is only inactive or disabled still counts here, unlike in VisibleRanges; a batch
// without members gives false.
bool StaticBatch::HasLiveMembers() const {
    for (const Member& m : members) {
        if (m.renderer) return true;
    }
    return false;
}

std::vector<std::unique_ptr<StaticBatch>> StaticBatching::Build(const std::vector<MeshRenderer*>& renderers) {
    std::map<GroupKey, std::vector<Piece>> groups;
    for (MeshRenderer* r : renderers) {
        if (r->isBatched() || !r->isStatic) continue;
        const MeshFilter* filter = r->GetComponent<MeshFilter>();
        const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
        if (!mesh || mesh->vertexCount() == 0) continue;
        const glm::vec3 centre = r->bounds().center;
        const int cellX = static_cast<int>(std::floor(centre.x / kCellSize));
        const int cellZ = static_cast<int>(std::floor(centre.z / kCellSize));
        bool any = false;
        // Sub-meshes and material slots are paired by index, so the shorter of the two lists sets
        // the end.
        for (int s = 0; s < mesh->subMeshCount() && s < r->materialCount(); ++s) {
            const std::shared_ptr<Material>& material = r->materialSlots()[static_cast<size_t>(s)].shared();
            if (!material || mesh->GetTriangles(s).empty()) continue;
            const GroupKey key{material.get(), r->sceneObject().layer(), static_cast<int>(r->shadowCastingMode),
                               r->receiveShadows, cellX, cellZ};
            groups[key].push_back({r, mesh, s, material, ZOrder(centre)});
            any = true;
        }
        if (any) r->MarkBatched();
    }

    std::vector<std::unique_ptr<StaticBatch>> batches;
    for (auto& [key, pieces] : groups) {
        // Members near each other end up in neighbouring index ranges, which VisibleRanges can
        // join into one draw. Pieces with equal codes keep the order they arrived in.
        std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& c) { return a.order < c.order; });
        Builder b;
        for (const Piece& piece : pieces) {
            const size_t adding = UsedVertices(*piece.mesh, piece.subMesh);
            // The limit is tested before the piece goes in: with 60000 vertices gathered and 6000
            // to add, the batch is closed and the piece starts the next one.
            if (b.batch && b.vertices.size() + adding > kMaxBatchVertices) batches.push_back(Finish(b));
            if (!b.batch) {
                // Finish has moved the arrays away, so the builder is reset as a whole,
                // `anyColors` included.
                b = Builder{};
                b.batch = std::make_unique<StaticBatch>();
                b.batch->material = piece.material;
                b.batch->layer = piece.renderer->sceneObject().layer();
                b.batch->shadowCastingMode = piece.renderer->shadowCastingMode;
                b.batch->receiveShadows = piece.renderer->receiveShadows;
            }
            Append(b, piece);
        }
        if (b.batch) batches.push_back(Finish(b));
    }
    return batches;
}

int StaticBatching::Combine(SceneObject& root) {
    // Without a renderer to draw the batches the members must keep drawing themselves.
    RenderSystem* system = FindSystem<RenderSystem>();
    // This has to come before Build, which marks the renderers as batched.
    if (!system) return 0;
    std::vector<std::unique_ptr<StaticBatch>> batches = Build(root.GetComponentsInChildren<MeshRenderer>(true));
    // Counted before the vector is moved from.
    const int made = static_cast<int>(batches.size());
    system->AddStaticBatches(std::move(batches));
    return made;
}

}  // namespace ic
