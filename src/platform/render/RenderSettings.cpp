/*
 * Holds the lighting settings in one static record and binds each public name to a field of it, so
 * reading or writing a name works directly on the record. Reset is registered with the hub
 * registry and restores all of them together.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/HubRegistry.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace ic {

RenderSettings::Settings RenderSettings::settings_;

AmbientMode& RenderSettings::ambientMode = settings_.ambientMode;
Color& RenderSettings::ambientLight = settings_.ambientLight;
Color& RenderSettings::ambientSkyColor = settings_.ambientSkyColor;
Color& RenderSettings::ambientEquatorColor = settings_.ambientEquatorColor;
Color& RenderSettings::ambientGroundColor = settings_.ambientGroundColor;
float& RenderSettings::ambientIntensity = settings_.ambientIntensity;
bool& RenderSettings::fog = settings_.fog;
Color& RenderSettings::fogColor = settings_.fogColor;
FogMode& RenderSettings::fogMode = settings_.fogMode;
float& RenderSettings::fogDensity = settings_.fogDensity;
float& RenderSettings::fogStartDistance = settings_.fogStartDistance;
float& RenderSettings::fogEndDistance = settings_.fogEndDistance;
std::shared_ptr<Material>& RenderSettings::skybox = settings_.skybox;
Ref<Light>& RenderSettings::sun = settings_.sun;
float& RenderSettings::reflectionIntensity = settings_.reflectionIntensity;

namespace {
const HubRegistry::Registrar kRegistered{&RenderSettings::Reset};
}  // namespace

// Assigns into the existing record, so the references above stay bound to it; the skybox pointer
// and the sun reference are emptied too.
void RenderSettings::Reset() { settings_ = Settings{}; }

}  // namespace ic
