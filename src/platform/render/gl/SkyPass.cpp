/*
 * Fills the pixels that no opaque draw has covered with a sky computed from the view's
 * environment. Draw renders into whatever framebuffer and viewport are already bound, and needs
 * the depth of the opaque draws to be there. It leaves blending and culling off.
 */
#include "platform/render/gl/SkyPass.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/ShaderLibrary.h"
#include "platform/render/gl/ViewLighting.h"

namespace ic {
namespace {

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

SkyPass::SkyPass(ShaderLibrary& shaders) : shaders_(shaders) { glGenVertexArrays(1, &vao_); }

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::Draw(const ViewLighting& lighting) {
    GlProgram& program = shaders_.Sky();
    program.Use();
    const Environment& env = lighting.environment;
    program.Set("u_inverseViewProj", glm::inverse(lighting.view.viewProjection));
    program.Set("u_cameraPos", lighting.view.position);
    program.Set("u_zenith", Rgb(env.zenithColor));
    program.Set("u_horizon", Rgb(env.horizonColor));
    program.Set("u_ground", Rgb(env.groundColor));
    program.Set("u_toSun", env.toSun);
    program.Set("u_sunColor", Rgb(env.sunColor));
    // The lower limit keeps the disc from shrinking to nothing. The cosine falls as the angle
    // grows, so the 1.2 times wider outer edge comes first and the pair is in rising order.
    const float radius = std::max(env.sunSize, 1e-3f) * 0.5f;
    program.Set("u_sunDisc", glm::vec2(std::cos(radius * 1.2f), std::cos(radius)));
    glEnable(GL_DEPTH_TEST);
    // The sky lies at the far plane, equal to the cleared depth, so a strict less-than test would
    // reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

}  // namespace ic
