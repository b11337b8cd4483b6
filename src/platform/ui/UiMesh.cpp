/*
 * Collects a widget's triangles into parts that each have one texture and one alpha mode. Shapes
 * are appended to the vertex and index lists of a part, so their indices start from the number of
 * vertices already there.
 */
#include "platform/ui/UiMesh.h"

namespace ic {

void UiMeshPart::AddQuad(const UiMeshVertex& bl, const UiMeshVertex& tl, const UiMeshVertex& tr,
                         const UiMeshVertex& br) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back(bl);
    vertices.push_back(tl);
    vertices.push_back(tr);
    vertices.push_back(br);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiMeshPart::AddQuad(const UiRect& r, const glm::vec4& uv, const Color& colour) {
    AddQuad({{r.x, r.y}, {uv.x, uv.y}, colour}, {{r.x, r.yMax()}, {uv.x, uv.w}, colour},
            {{r.xMax(), r.yMax()}, {uv.z, uv.w}, colour}, {{r.xMax(), r.y}, {uv.z, uv.y}, colour});
}

// Fewer than three vertices make no triangle. Otherwise n vertices give n - 2 triangles: five in
// an empty part give 0 1 2, 0 2 3 and 0 3 4.
void UiMeshPart::AddFan(const std::vector<UiMeshVertex>& fan) {
    if (fan.size() < 3) return;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), fan.begin(), fan.end());
    for (uint32_t i = 1; i + 1 < fan.size(); ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
}

// Only the last part is tried, so shapes stay in the order they were added. The reference holds
// until another part is added, which may move the vector's storage.
UiMeshPart& UiMesh::PartFor(const std::shared_ptr<Texture>& texture, bool alphaOnly) {
    if (parts.empty() || parts.back().texture != texture || parts.back().alphaOnly != alphaOnly) {
        parts.emplace_back();
        parts.back().texture = texture;
        parts.back().alphaOnly = alphaOnly;
    }
    return parts.back();
}

}  // namespace ic
