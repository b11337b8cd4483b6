/*
 * Keeps numbered area folders in order and builds the flat floor of the current area. An area's
 * index is read from its object's name, so the free-number search, the sorting and the maximum
 * search all go through ParseIndexFromName. UpdateMesh has EnsurePOIChildren make the floor
 * object, then gives one generated mesh to both the filter and the collider. controlPoints are
 * local to currentPOI, so the pivot methods change the two together in ShiftPivotToLocal and then
 * rebuild the floor.
 */
#include "world/POITool.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/HubRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace ic {

IC_REGISTER_COMPONENT(POITool);

Ref<Transform> POITool::GlobalParentTarget;

namespace {
const HubRegistry::Registrar kRegistered{[] { POITool::GlobalParentTarget.Reset(); }};

template <class T>
T* Ensure(SceneObject& object) {
    // Reusing what is there lets EnsurePOIChildren run on every UpdateMesh without stacking up
    // components.
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
}

}  // namespace

void POITool::GateEdge::Fields(FieldVisitor& f) {
    f("i", i);
    f("j", j);
}

void POITool::Fields(FieldVisitor& f) {
    f("material", material);
    f("groundOffset", groundOffset);
    f("useFence", useFence);
    f("fencePrefab", fencePrefab);
    f("gateEdges", gateEdges);
    f("controlPoints", controlPoints);
    f("editGateEdges", editGateEdges);
    f("editMode", editMode);
    f("currentPOI", currentPOI);
    f("savedGroupIndex", savedGroupIndex);
    f("floorAssetPaths", floorAssetPaths);
    f("fenceAssetPaths", fenceAssetPaths);
    f("combinedObjects", combinedObjects);
}

Transform* POITool::ContainerRoot() const { return GlobalParentTarget ? GlobalParentTarget.get() : &transform(); }

Transform* POITool::TryGetCategoryFolder() const {
    Transform* root = ContainerRoot();
    return root ? root->Find(CATEGORY_NAME) : nullptr;
}

Transform* POITool::GetOrCreateCategoryFolder() const {
    if (Transform* folder = TryGetCategoryFolder()) return folder;
    Transform* root = ContainerRoot();
    if (!root) return nullptr;
    return &SceneObject::Create(CATEGORY_NAME, root)->transform();
}

int POITool::ParseIndexFromName(std::string_view name) {
    const std::string_view prefix = GROUP_PREFIX;
    if (!name.starts_with(prefix)) return -1;
    const std::string_view rest = name.substr(prefix.size());
    int index = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    // from_chars stops at the first character that is no digit, so the end check turns away
    // "POI_3a"; a number too big for int comes back as an error.
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) return -1;
    // A minus sign does parse, and callers rely on -1 being the one negative result.
    return index < 0 ? -1 : index;
}

int POITool::FindFirstFreeIndex() const {
    Transform* folder = TryGetCategoryFolder();
    if (!folder) return 0;
    std::set<int> taken;
    // Names without an index add -1, which does no harm because the search starts at 0. With 0, 1
    // and 3 taken the result is 2.
    for (Transform* child : folder->children()) taken.insert(ParseIndexFromName(child->name()));
    int index = 0;
    while (taken.contains(index)) ++index;
    return index;
}

void POITool::SortContainersByIndex() const {
    Transform* folder = TryGetCategoryFolder();
    if (!folder) return;
    std::vector<std::pair<int, Transform*>> areas;
    // Collected before anything moves, since SetSiblingIndex reorders the children being walked.
    for (Transform* child : folder->children()) {
        const int index = ParseIndexFromName(child->name());
        if (index >= 0) areas.emplace_back(index, child);
    }
    // "POI_7" and "POI_07" both parse to 7; a stable sort keeps such twins in their present order.
    std::stable_sort(areas.begin(), areas.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Filling slots from 0 upwards pushes children without an index behind the areas.
    for (size_t k = 0; k < areas.size(); ++k) areas[k].second->SetSiblingIndex(static_cast<int>(k));
}

Transform* POITool::FindContainerWithMaxIndex() const {
    Transform* folder = TryGetCategoryFolder();
    if (!folder) return nullptr;
    Transform* best = nullptr;
    int bestIndex = -1;
    for (Transform* child : folder->children()) {
        const int index = ParseIndexFromName(child->name());
        // Strictly greater, so the first of two equal indices wins and a name that parses to -1 is
        // never picked.
        if (index > bestIndex) {
            bestIndex = index;
            best = child;
        }
    }
    return best;
}

Transform* POITool::EnsurePOIChildren() {
    Transform* area = currentPOI.get();
    if (!area) return nullptr;
    Transform* floor = area->Find("Floor");
    if (!floor) floor = &SceneObject::Create("Floor", area)->transform();
    Ensure<MeshFilter>(floor->sceneObject());
    Ensure<MeshRenderer>(floor->sceneObject());
    auto* collider = Ensure<MeshCollider>(floor->sceneObject());
    // A convex collider would fill in the notches of a concave polygon.
    collider->convex = false;
    collider->isTrigger = false;
    if (!area->Find("Fence")) SceneObject::Create("Fence", area);
    return area;
}

void POITool::UpdateMesh() {
    Transform* area = EnsurePOIChildren();
    if (!area) return;
    // Neither Find nor the component lookups need a null check, because EnsurePOIChildren has just
    // made whatever was absent.
    SceneObject& floor = area->Find("Floor")->sceneObject();
    auto* filter = floor.GetComponent<MeshFilter>();
    auto* collider = floor.GetComponent<MeshCollider>();
    std::shared_ptr<Mesh> mesh = GenerateFloorMesh(controlPoints, groundOffset);
    if (!mesh) {
        // With fewer than 3 corners the old floor must go from both places, or it would stay
        // visible or solid.
        filter->SetSharedMesh(nullptr);
        collider->SetMesh({}, {});
        return;
    }
    // The collider comes first because the next call moves the pointer away.
    collider->SetSharedMesh(mesh);
    filter->SetSharedMesh(std::move(mesh));
    if (material) floor.GetComponent<MeshRenderer>()->SetSharedMaterials({material.shared()});
}

std::shared_ptr<Mesh> POITool::GenerateFloorMesh(const std::vector<glm::vec3>& points, float ground) {
    if (points.size() < 3) return nullptr;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    for (const glm::vec3& p : points) {
        // The corner's own height is dropped. One vertex per corner, in the same order, lets the
        // triangulator's corner indices serve as vertex indices.
        vertices.emplace_back(p.x, ground, p.z);
        // The texture repeats every 5 units whatever the polygon.
        uv.emplace_back(p.x * 0.2f, p.z * 0.2f);
    }
    const std::vector<int> triangles = Triangulator(points).Triangulate();
    std::shared_ptr<Mesh> mesh = Mesh::Create(kFloorMeshName);
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::vector<uint32_t>(triangles.begin(), triangles.end()));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// The pivot must be a copy: RecenterContainerPivotToFirstNode passes controlPoints[0], which the
// loop changes. Through a reference it would turn to zero after the first corner and leave the
// others unshifted.
void POITool::ShiftPivotToLocal(glm::vec3 newPivotLocal) {
    Transform* area = currentPOI.get();
    if (!area) return;
    // For a pivot of (2, 0, 3) the corner (5, 0, 4) becomes (3, 0, 1). Heights are left alone.
    for (glm::vec3& p : controlPoints) {
        p.x -= newPivotLocal.x;
        p.z -= newPivotLocal.z;
    }
    // With scale included, the corners stay exactly where they were in the world.
    area->SetPosition(area->position() + area->TransformVector({newPivotLocal.x, 0, newPivotLocal.z}));
    UpdateMesh();
}

void POITool::RecenterContainerPivotToFirstNode() {
    if (!currentPOI || controlPoints.empty()) return;
    ShiftPivotToLocal(controlPoints[0]);
}

// AddArea calls this before GenerateFence, so the fence is generated after the corners have been
// shifted.
void POITool::CenterPivot() {
    if (!currentPOI || controlPoints.empty()) return;
    if (controlPoints.size() < 2 || gateEdges.empty()) {
        RecenterContainerPivotToFirstNode();
        return;
    }
    const int last = static_cast<int>(controlPoints.size()) - 1;
    // Clamping keeps a gate index in range when it points past the corners: with 4 corners, index
    // 9 reads corner 3.
    const glm::vec3 a = controlPoints[static_cast<size_t>(std::clamp(gateEdges[0].i, 0, last))];
    const glm::vec3 b = controlPoints[static_cast<size_t>(std::clamp(gateEdges[0].j, 0, last))];
    ShiftPivotToLocal({(a.x + b.x) / 2, 0, (a.z + b.z) / 2});
}

}  // namespace ic
