/*
 * Flattens widget meshes into one shared list of vertices, indices and draw commands. Positions,
 * fading and colour packing are settled per vertex here, so widgets with different transforms or
 * alpha can still share a command. Parts are appended in the order of the calls and join only the
 * latest command, which keeps that order.
 */
#include "platform/ui/UiDrawListWriter.h"

#include <cmath>

#include "platform/core/Maths.h"
#include "platform/ui/UiMesh.h"

namespace ic {

uint32_t UiDrawListWriter::Pack(float r, float g, float b, float a) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(maths::Clamp01(v) * 255.0f)); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}

void UiDrawListWriter::Add(const UiMesh& mesh, const glm::mat4& toScreen, float alpha,
                           const std::optional<UiRect>& clip, const UiShapeMask& shape) {
    glm::ivec4 scissor(0);
    if (clip) {
        // Rounded outwards to whole pixels: 10.4 to 20.2 becomes 10 to 21, a width of 11. An empty
        // clip adds nothing, so an all-zero scissor can only mean no clip.
        const int x0 = static_cast<int>(std::floor(clip->x));
        const int y0 = static_cast<int>(std::floor(clip->y));
        const int x1 = static_cast<int>(std::ceil(clip->xMax()));
        const int y1 = static_cast<int>(std::ceil(clip->yMax()));
        if (x1 <= x0 || y1 <= y0) return;
        scissor = {x0, y0, x1 - x0, y1 - y0};
    }
    for (const UiMeshPart& part : mesh.parts) {
        if (part.indices.empty()) continue;
        // Part indices count from the part's own first vertex; with 100 vertices already listed,
        // index 2 becomes 102.
        const auto base = static_cast<uint32_t>(list_.vertices.size());
        for (const UiMeshVertex& v : part.vertices) {
            const glm::vec4 p = toScreen * glm::vec4(v.position, 0.0f, 1.0f);
            list_.vertices.push_back({{p.x, p.y}, v.uv, Pack(v.colour.r, v.colour.g, v.colour.b, v.colour.a * alpha)});
        }
        // The last test demands that the command's indices end where the list ends, since a
        // command covers one unbroken range.
        const bool joins = !list_.commands.empty() && list_.commands.back().texture == part.texture &&
                           list_.commands.back().alphaOnlyTexture == part.alphaOnly &&
                           list_.commands.back().clip == scissor && list_.commands.back().shape == shape &&
                           list_.commands.back().firstIndex + list_.commands.back().indexCount == list_.indices.size();
        if (!joins) {
            UiDrawCommand command;
            command.texture = part.texture;
            command.alphaOnlyTexture = part.alphaOnly;
            command.clip = scissor;
            command.shape = shape;
            command.firstIndex = static_cast<uint32_t>(list_.indices.size());
            list_.commands.push_back(command);
        }
        for (uint32_t index : part.indices) list_.indices.push_back(base + index);
        list_.commands.back().indexCount += static_cast<uint32_t>(part.indices.size());
    }
}

}  // namespace ic
