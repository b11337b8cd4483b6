#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>

#include "platform/render/Bounds.h"
#include "platform/render/Frustum.h"

namespace ic {

class Light;
struct RenderView;

// The sun's shadow map: one orthographic depth picture covering the main
// view out to the shadow distance, with the texel grid held still in the
// light's space so shadows do not crawl as the camera moves.
class ShadowMap {
public:
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Places the map for this view; false when shadows are off (no size or distance).
    bool Fit(const RenderView& view, const glm::vec3& lightDirection, int resolution, float distance);
    // Binds the map's framebuffer, cleared, for the casters to be drawn into.
    // Soft shadows blend the four nearest comparisons; hard ones take the nearest.
    void BeginDraw(bool soft);

    const glm::mat4& lightViewProjection() const { return lightViewProjection_; }
    // Whether a caster with these world bounds can shade something the view
    // sees within the shadow distance (and lies in the map's volume).
    bool Casts(const Bounds& bounds) const;
    // World position to shadow map coordinates (0..1) and depth.
    glm::mat4 shadowMatrix() const;
    GLuint texture() const { return texture_; }
    int resolution() const { return resolution_; }

private:
    void Allocate(int resolution);

    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    int resolution_ = 0;
    glm::mat4 lightViewProjection_{1.0f};
    Frustum lightVolume_{glm::mat4(1.0f)};
    Frustum viewSlice_{glm::mat4(1.0f)};
    glm::vec3 shadowReach_{0.0f};
};

}  // namespace ic
