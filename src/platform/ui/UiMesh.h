#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/ui/UiRect.h"

namespace ic {

class Texture;

struct UiMeshVertex {
    glm::vec2 position{0.0f};  // in the widget's own space
    glm::vec2 uv{0.0f};
    Color colour = Color::White();
};

// Triangles of one widget that share a texture.
struct UiMeshPart {
    std::shared_ptr<Texture> texture;
    bool alphaOnly = false;
    std::vector<UiMeshVertex> vertices;
    std::vector<uint32_t> indices;

    // Corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UiMeshVertex& bl, const UiMeshVertex& tl, const UiMeshVertex& tr, const UiMeshVertex& br);
    // uv is u0, v0, u1, v1 for the bottom-left and top-right corners.
    void AddQuad(const UiRect& rect, const glm::vec4& uv, const Color& colour);
    // A fan around the first vertex.
    void AddFan(const std::vector<UiMeshVertex>& fan);
};

// What a widget draws, in its own space; the UI places it on the screen.
struct UiMesh {
    std::vector<UiMeshPart> parts;

    // The last part when it has this texture, else a new one.
    UiMeshPart& PartFor(const std::shared_ptr<Texture>& texture, bool alphaOnly);
};

}  // namespace ic
