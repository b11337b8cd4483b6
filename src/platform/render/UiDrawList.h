#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace ic {

class Texture;

// What the UI hands the renderer each frame: triangles in window pixels
// (origin bottom-left, y up), drawn in order over the 3D picture with
// premultiplied-free ("straight") alpha blending.
struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};    // (0,0) is the texture's bottom-left
    uint32_t colour = 0xFFFFFFFFu;  // RGBA8, R in the lowest byte
};

// A picture whose alpha cuts what is drawn: its uv part stretched over a
// screen box (a round sprite gives a round window).
struct UiShapeMask {
    std::shared_ptr<Texture> texture;  // none: nothing is cut
    glm::vec4 rect{0.0f};              // x, y, width, height in pixels
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1

    friend bool operator==(const UiShapeMask&, const UiShapeMask&) = default;
};

struct UiDrawCommand {
    std::shared_ptr<Texture> texture;  // none draws the vertex colour alone
    bool alphaOnlyTexture = false;     // glyph atlases: the texture's red channel is the coverage
    glm::ivec4 clip{0, 0, 0, 0};       // x, y, width, height in pixels; zero size = no clip
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    UiShapeMask shape;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace ic
