#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Bounds.h"
#include "platform/render/Environment.h"
#include "platform/render/Frustum.h"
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
    // The box the shadow map holds depths for: no shadow falls outside it.
    Frustum shadowVolume{glm::mat4(1.0f)};
    // Highlights and reflections on lit surfaces (the quality profile's choice).
    bool specular = true;

    // Ambient and fog from RenderSettings.
    void TakeRenderSettings();
    // Whether a shadow can fall on something within these world bounds.
    bool ShadowsReach(const Bounds& bounds) const { return shadowStrength > 0.0f && shadowVolume.Intersects(bounds); }
    // Whether linear fog hides all of these world bounds (all lie beyond its end).
    bool FullyFogged(const Bounds& bounds) const;
    // The uniforms every mesh program reads.
    void Apply(GlProgram& program) const;
};

}  // namespace ic
