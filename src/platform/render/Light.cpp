/*
 * Defines the light component: its direction, the fields it shows to a visitor, and the choice of
 * the scene's sun.
 */
#include "platform/render/Light.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSettings.h"

namespace ic {

IC_REGISTER_COMPONENT(Light);

glm::vec3 Light::direction() const { return transform().forward(); }

Light* Light::Sun() {
    // A sun set by hand wins whatever its type or intensity, but only while active.
    if (RenderSettings::sun && RenderSettings::sun->isActiveAndEnabled()) return RenderSettings::sun.get();
    Light* brightest = nullptr;
    for (Light* light : FindObjectsOfType<Light>()) {
        if (light->type != LightType::Directional || !light->isActiveAndEnabled()) continue;
        // The strict comparison keeps the first found on a tie. With no active directional light
        // the result is null.
        if (!brightest || light->intensity > brightest->intensity) brightest = light;
    }
    return brightest;
}

void Light::Fields(FieldVisitor& f) {
    f("type", type);
    f("color", color);
    f("intensity", intensity);
    f("range", range);
    f("spotAngle", spotAngle);
    f("shadows", shadows);
    f("shadowStrength", shadowStrength);
    f("cullingMask", cullingMask);
}

}  // namespace ic
