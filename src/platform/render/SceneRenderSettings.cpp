/*
 * Carries a scene's lighting values from the saved component to the global RenderSettings. Fields
 * names each value for the visitor, and Apply, run on waking, overwrites the globals with them. A
 * later change to the component has no effect until Apply runs again.
 */
#include "platform/render/SceneRenderSettings.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(SceneRenderSettings);

void SceneRenderSettings::Apply() const {
    RenderSettings::ambientMode = ambientMode;
    RenderSettings::ambientLight = ambientLight;
    RenderSettings::ambientSkyColor = ambientSkyColor;
    RenderSettings::ambientEquatorColor = ambientEquatorColor;
    RenderSettings::ambientGroundColor = ambientGroundColor;
    RenderSettings::ambientIntensity = ambientIntensity;
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogMode = fogMode;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    // The globals take the handle from shared() and not the AssetRef itself.
    RenderSettings::skybox = skybox.shared();
    RenderSettings::sun = sun;
    RenderSettings::reflectionIntensity = reflectionIntensity;
}

// The strings are the names the visitor knows the values by. A new setting needs a line here and
// one in Apply.
void SceneRenderSettings::Fields(FieldVisitor& f) {
    f("ambientMode", ambientMode);
    f("ambientLight", ambientLight);
    f("ambientSkyColor", ambientSkyColor);
    f("ambientEquatorColor", ambientEquatorColor);
    f("ambientGroundColor", ambientGroundColor);
    f("ambientIntensity", ambientIntensity);
    f("fog", fog);
    f("fogColor", fogColor);
    f("fogMode", fogMode);
    f("fogDensity", fogDensity);
    f("fogStartDistance", fogStartDistance);
    f("fogEndDistance", fogEndDistance);
    f("skybox", skybox);
    f("sun", sun);
    f("reflectionIntensity", reflectionIntensity);
}

}  // namespace ic
