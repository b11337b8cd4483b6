#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Environment.h"
#include "platform/render/RenderView.h"

namespace ic {

class GlProgram;

// What every lit draw of one view shares: camera, sun and its shadow map,
// ambient light and fog.
struct ViewLighting {
    RenderView view;
    Environment environment;
    glm::vec3 ambientSky{0.0f};
    glm::vec3 ambientEquator{0.0f};
    glm::vec3 ambientGround{0.0f};
    glm::vec4 fog{0.0f};  // mode, density, start, end
    glm::vec3 fogColor{0.0f};
    GLuint shadowMap = 0;
    glm::mat4 shadowMatrix{1.0f};
    float shadowStrength = 0.0f;  // 0: no shadows in this view
    // Highlights and reflections on lit surfaces (the quality profile's choice).
    bool specular = true;

    // Ambient and fog from RenderSettings.
    void TakeRenderSettings();
    // The uniforms every mesh program reads.
    void Apply(GlProgram& program) const;
};

}  // namespace ic
