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

struct UiDrawCommand {
    std::shared_ptr<Texture> texture;  // none draws the vertex colour alone
    bool alphaOnlyTexture = false;     // glyph atlases: the texture's red channel is the coverage
    glm::ivec4 clip{0, 0, 0, 0};       // x, y, width, height in pixels; zero size = no clip
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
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
