#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Layers.h"

namespace ic {

class Camera;

// One camera's view for a frame: its matrices, where it stands, and what it may show.
struct RenderView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float fieldOfView = 60.0f;
    float aspect = 1.0f;
    bool orthographic = false;
    LayerMask layers = LayerMask::Everything();
    // Objects whose bounds are all farther than this are not drawn.
    float drawDistance = 1e30f;

    static RenderView For(const Camera& camera, float drawDistance);
};

}  // namespace ic
