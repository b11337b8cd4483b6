/*
 * Wraps every part of a UI mesh in an outline by rebuilding it as four shifted, recoloured copies
 * followed by the original. The parts stay separate, each keeping its texture and alphaOnly
 * setting. A part's old geometry must stay readable until its replacement is complete, so the new
 * part is built aside and then moved over it.
 */
#include "platform/ui/Outline.h"

#include <array>
#include <utility>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/UiMesh.h"

namespace ic {

IC_REGISTER_COMPONENT(Outline);

void Outline::Fields(FieldVisitor& f) {
    f("effectColor", effectColor);
    f("effectDistance", effectDistance);
    f("useGraphicAlpha", useGraphicAlpha);
}

void Outline::ModifyMesh(UiMesh& mesh) {
    const glm::vec2 d = effectDistance;
    const std::array<glm::vec2, 4> offsets{glm::vec2(d.x, d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, d.y),
                                           glm::vec2(-d.x, -d.y)};
    for (UiMeshPart& part : mesh.parts) {
        UiMeshPart out;
        out.texture = part.texture;
        out.alphaOnly = part.alphaOnly;
        // Four copies and the original make five: a quad of 4 vertices and 6 indices becomes 20
        // and 30.
        out.vertices.reserve(part.vertices.size() * 5);
        out.indices.reserve(part.indices.size() * 5);
        for (const glm::vec2& offset : offsets) {
            // Indices count from the start of their own copy, so each is raised by the vertices
            // already written; a quad's second copy turns 0..3 into 4..7.
            const auto base = static_cast<uint32_t>(out.vertices.size());
            for (const UiMeshVertex& v : part.vertices) {
                UiMeshVertex copy = v;
                copy.position += offset;
                copy.colour = effectColor;
                if (useGraphicAlpha) copy.colour.a *= v.colour.a;
                out.vertices.push_back(copy);
            }
            for (uint32_t index : part.indices) out.indices.push_back(base + index);
        }
        // The original goes in last so that it is drawn over its copies.
        const auto base = static_cast<uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), part.vertices.begin(), part.vertices.end());
        for (uint32_t index : part.indices) out.indices.push_back(base + index);
        part = std::move(out);
    }
}

}  // namespace ic
