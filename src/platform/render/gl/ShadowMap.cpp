/*
 * Owns the depth texture and framebuffer for the sun's shadows and works out the light's matrices
 * for a view. Fit must succeed first: it sizes the map and sets the matrix, the two culling
 * volumes and the shadow reach that Casts, BeginDraw and shadowMatrix then rely on. Casts picks
 * the objects to draw, and BeginDraw readies the map for them.
 */
#include "platform/render/gl/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/render/RenderView.h"

namespace ic {
namespace {

// How far behind the covered area casters may stand (tall buildings, hills),
// and so how long a shadow may be.
constexpr float kCasterReach = 80.0f;

}  // namespace

ShadowMap::ShadowMap() {
    glGenTextures(1, &texture_);
    glGenFramebuffers(1, &framebuffer_);
    // A 1x1 map keeps the sampler valid while shadows are off.
    Allocate(1);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

// Gives the same texture new storage, so the name from texture() stays valid across a change of
// size. The texture and the framebuffer are left bound.
void ShadowMap::Allocate(int resolution) {
    resolution_ = resolution;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a shadow sampler returns the result of the depth test instead of the
    // stored depth, which is what linear filtering then blends.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, and some desktop GL versions call a framebuffer incomplete if
    // it still names a colour buffer to draw to or read from.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

bool ShadowMap::Fit(const RenderView& view, const glm::vec3& lightDirection, int resolution, float distance) {
    if (resolution <= 0 || distance <= 0.0f) return false;
    if (resolution != resolution_) Allocate(resolution);

    // A sphere around the view's slice out to the shadow distance: its size
    // does not change as the camera turns, so neither does the texel size.
    const float far = std::min(distance, view.farClip);
    const float near = view.nearClip;
    glm::vec3 centre;
    float radius;
    if (view.orthographic) {
        centre = view.position + view.forward * ((near + far) * 0.5f);
        radius = glm::length(glm::vec3(view.aspect, 1.0f, 0.0f)) * far;
    } else {
        // The far corners are the points furthest from the middle of the slice, so they set the
        // radius. With a 90 degree field of view, aspect 1, far 100 and near close to 0, both half
        // sizes are 100 and mid is 50, giving sqrt(10000 + 10000 + 2500) = 150.
        const float t = std::tan(glm::radians(view.fieldOfView) * 0.5f);
        const float halfH = far * t, halfW = halfH * view.aspect;
        const float mid = (near + far) * 0.5f;
        centre = view.position + view.forward * mid;
        radius = std::sqrt(halfW * halfW + halfH * halfH + (far - mid) * (far - mid));
    }

    const glm::vec3 dir = glm::normalize(lightDirection);
    // A light within about 8 degrees of vertical is nearly parallel to the y axis, where lookAt's
    // cross product breaks down, so z serves as up instead.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The light's view stays at the world origin, and the centre goes into the projection instead.
    // This fixes the texel grid to the world, which the snapping below depends on.
    glm::mat4 lightView = glm::lookAtLH(glm::vec3(0.0f), dir, up);
    // Snap the centre to whole texels in the light's space.
    const float texel = 2.0f * radius / static_cast<float>(resolution);
    glm::vec3 lightCentre = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    // With radius 128 and resolution 1024 a texel is 0.25 wide, so a centre at 10.6 moves to 10.5.
    // The map thus shifts only by whole texels.
    lightCentre.x = std::floor(lightCentre.x / texel) * texel;
    lightCentre.y = std::floor(lightCentre.y / texel) * texel;
    // Only the near side is pushed out by kCasterReach, towards the light, so that casters
    // standing outside the sphere still land in the map.
    const glm::mat4 projection = glm::orthoLH_NO(lightCentre.x - radius, lightCentre.x + radius,
                                                 lightCentre.y - radius, lightCentre.y + radius,
                                                 lightCentre.z - radius - kCasterReach, lightCentre.z + radius);
    lightViewProjection_ = projection * lightView;
    lightVolume_ = Frustum(lightViewProjection_);
    // A perspective view is cut off at the shadow distance here, so Casts drops objects whose
    // shadows fall only beyond it. An orthographic view keeps its own projection.
    const glm::mat4 sliceProjection =
        view.orthographic ? glm::mat4(view.projection)
                          : glm::perspectiveLH_NO(glm::radians(view.fieldOfView), view.aspect, near, far);
    viewSlice_ = Frustum(sliceProjection * view.view);
    shadowReach_ = dir * kCasterReach;
    return true;
}

bool ShadowMap::Casts(const Bounds& bounds) const {
    if (!lightVolume_.Intersects(bounds)) return false;
    // The box swept along the light: everything its shadow can reach.
    Bounds swept = bounds;
    // The box grows to hold both itself and its copy moved 80 units along the light. With the sun
    // overhead, a box centred at height 50 reaches down around -30, so a caster out of view still
    // counts if its shadow may be seen.
    swept.Encapsulate(Bounds{bounds.center + shadowReach_, bounds.extents});
    return viewSlice_.Intersects(swept);
}

void ShadowMap::BeginDraw(bool soft) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, soft ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, soft ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, resolution_, resolution_);
    // glClear obeys the scissor rectangle and the depth mask. The scissor is turned off here,
    // while the mask must already be on, which is why SkyPass and UiPass switch it back on when
    // done.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
}

glm::mat4 ShadowMap::shadowMatrix() const {
    // The scale applies first, then the shift, taking clip space -1..1 to 0..1: -1 becomes 0 and 1
    // becomes 1, for depth too.
    const glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return bias * lightViewProjection_;
}

}  // namespace ic
