/*
 * Gathers the light and fog values of one view and hands them to mesh programs as uniforms.
 * TakeRenderSettings copies the global settings, so later changes to them do not show until it is
 * called again. It should run before FullyFogged and Apply, which read the copies.
 */
#include "platform/render/gl/ViewLighting.h"

#include "platform/render/RenderSettings.h"
#include "platform/render/gl/GlProgram.h"

namespace ic {
namespace {

glm::vec3 Rgb(const Color& c, float k) { return glm::vec3(c.r, c.g, c.b) * k; }

}  // namespace

void ViewLighting::TakeRenderSettings() {
    const float k = RenderSettings::ambientIntensity;
    if (RenderSettings::ambientMode == AmbientMode::Trilight) {
        ambientSky = Rgb(RenderSettings::ambientSkyColor, k);
        ambientEquator = Rgb(RenderSettings::ambientEquatorColor, k);
        ambientGround = Rgb(RenderSettings::ambientGroundColor, k);
    } else {
        // One flat colour fills all three directions, so programs need no separate case for it.
        ambientSky = ambientEquator = ambientGround = Rgb(RenderSettings::ambientLight, k);
    }
    // Switched-off fog is all zeros, so a mode of 0 in x means none.
    fog = RenderSettings::fog ? glm::vec4(static_cast<float>(RenderSettings::fogMode), RenderSettings::fogDensity,
                                          RenderSettings::fogStartDistance, RenderSettings::fogEndDistance)
                              : glm::vec4(0.0f);
    fogColor = Rgb(RenderSettings::fogColor, 1.0f);
}

bool ViewLighting::FullyFogged(const Bounds& bounds) const {
    // The mode is held as a float, so the range picks out mode 1, linear fog; the exponential
    // modes never reach full cover.
    if (fog.x < 0.5f || fog.x > 1.5f) return false;
    // An end at or before the camera fogs everything, and squaring would hide a negative sign.
    // Otherwise squares are compared: with the end at 300, a box 310 away gives 96100 against
    // 90000 and is hidden.
    return fog.w <= 0.0f || bounds.SqrDistance(view.position) >= fog.w * fog.w;
}

void ViewLighting::Apply(GlProgram& program) const {
    program.Set("u_viewProj", view.viewProjection);
    program.Set("u_cameraPos", view.position);
    program.Set("u_fog", fog);
    program.Set("u_fogColor", fogColor);
    program.Set("u_toSun", environment.toSun);
    program.Set("u_sunColor", glm::vec3(environment.sunColor.r, environment.sunColor.g, environment.sunColor.b));
    program.Set("u_ambientSky", ambientSky);
    program.Set("u_ambientEquator", ambientEquator);
    program.Set("u_ambientGround", ambientGround);
    program.Set("u_shadowMatrix", shadowMatrix);
    program.Set("u_shadowStrength", shadowStrength);
    // Texture units are fixed here, so draws must bind the base map to 0, the emission map to 1
    // and the shadow map to 2.
    program.Set("u_baseMap", 0);
    program.Set("u_emissionMap", 1);
    program.Set("u_shadowMap", 2);
}

}  // namespace ic
